// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "art/FontSetup.h"

namespace {
// A configuration read from text, or null.
FcConfig* configFrom(const std::string& text) {
    FcConfig* config = FcConfigCreate();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                        FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// The file fontconfig picks for a face under a configuration.
std::string matchedFile(FcConfig* config, const char* face) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) {
        file = reinterpret_cast<const char*>(name);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

bool haveFaceFolders() {
    for (const std::string& folder : fontsetup::faceFolders()) {
        if (!std::filesystem::is_directory(folder)) return false;
    }
    return true;
}

// Puts the configuration that was current back when a test ends.
class FontSetupTest : public testing::Test {
protected:
    void SetUp() override {
        if (!haveFaceFolders()) GTEST_SKIP() << "the design faces are not installed";
        previous_ = FcConfigReference(nullptr);
    }
    void TearDown() override {
        if (!previous_) return;
        FcConfigSetCurrent(previous_);
        FcConfigDestroy(previous_);
    }
    FcConfig* previous_ = nullptr;
};

const char* const kDesignFaces[] = {
    "DejaVu Sans:style=Condensed Bold", "Liberation Sans Narrow:style=Bold",
    "Liberation Sans",                  "Liberation Sans:bold",
    "Liberation Serif:bold",            "DejaVu Sans",
};
}  // namespace

TEST(FontSetupText, ListsTheFoldersAndTakesTheSystemsRules) {
    const std::string text = fontsetup::configText({"/fonts/a", "/fonts/b&c"}, "/etc/x/conf.d");
    EXPECT_NE(text.find("<dir>/fonts/a</dir>"), std::string::npos) << text;
    EXPECT_NE(text.find("<dir>/fonts/b&amp;c</dir>"), std::string::npos) << "escaped";
    EXPECT_NE(text.find("<include ignore_missing=\"yes\">/etc/x/conf.d</include>"),
              std::string::npos);
    EXPECT_NE(text.find("<cachedir>/var/cache/fontconfig</cachedir>"), std::string::npos)
        << "the system's caches are used, not rebuilt";
    FcConfig* config = configFrom(text);
    ASSERT_NE(config, nullptr) << "fontconfig reads it";
    FcConfigDestroy(config);
}

TEST_F(FontSetupTest, TheDesignFacesAreTheOnesTheUsualConfigurationPicks) {
    FcConfig* usual = FcInitLoadConfigAndFonts();
    FcConfig* own = configFrom(fontsetup::configText(fontsetup::faceFolders(), "/etc/fonts/conf.d"));
    ASSERT_NE(usual, nullptr);
    ASSERT_NE(own, nullptr);
    for (const char* face : kDesignFaces) {
        SCOPED_TRACE(face);
        const std::string file = matchedFile(own, face);
        EXPECT_FALSE(file.empty());
        EXPECT_EQ(file, matchedFile(usual, face));
    }
    FcConfigDestroy(own);
    FcConfigDestroy(usual);
}

TEST_F(FontSetupTest, InstalledItListsOnlyTheFoldersOfTheDesignFaces) {
    ASSERT_TRUE(fontsetup::install());
    FcPattern* all = FcPatternCreate();
    FcObjectSet* fileOnly = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, all, fileOnly);
    ASSERT_NE(fonts, nullptr);
    EXPECT_GT(fonts->nfont, 0);
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        ASSERT_EQ(FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &name), FcResultMatch);
        const std::string folder =
            std::filesystem::path(reinterpret_cast<const char*>(name)).parent_path().string();
        bool listed = false;
        for (const std::string& f : fontsetup::faceFolders()) listed = listed || folder == f;
        EXPECT_TRUE(listed) << name;
    }
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fileOnly);
    FcPatternDestroy(all);
}

TEST_F(FontSetupTest, AConfigurationTheUserChoseStays) {
    setenv("FONTCONFIG_FILE", "/etc/fonts/fonts.conf", 1);
    EXPECT_FALSE(fontsetup::install());
    unsetenv("FONTCONFIG_FILE");
    FcConfig* current = FcConfigReference(nullptr);
    EXPECT_EQ(current, previous_);
    FcConfigDestroy(current);
}
