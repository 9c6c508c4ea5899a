// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "art/FontSetup.h"

namespace {
// A configuration read from text, or null.
FcConfig* configFrom(const std::string& text) {
    // Parses the text as a complete configuration and loads its fonts. If either step fails, the
    // half-built configuration is destroyed and null is returned. Otherwise the caller owns the
    // result and must release it with FcConfigDestroy.
    FcConfig* config = FcConfigCreate();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                        FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// The file fontconfig picks for a face under a configuration, and how it would be drawn.
struct Match {
    std::string file;
    std::string drawing;  // hinting, hint style, antialiasing, subpixel order, filter, bolding
};

// Runs the same steps an application runs before matching: the configuration's pattern rules, then
// fontconfig's defaults. Comparing two configurations this way therefore compares what a real
// lookup would give. If nothing matches, the file stays empty and every property reads "unset".
Match matched(FcConfig* config, const char* face) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    Match m;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) {
        m.file = reinterpret_cast<const char*>(name);
    }
    // Each property adds "name=value " to one string, so a single comparison checks all seven at
    // once. Booleans and integers print as numbers, any other type prints as "?", and an absent
    // property prints as "unset"; a hinted face gives "hinting=1 ".
    for (const char* object : {FC_HINTING, FC_HINT_STYLE, FC_ANTIALIAS, FC_AUTOHINT, FC_RGBA,
                               FC_LCD_FILTER, FC_EMBOLDEN}) {
        FcValue value{};
        const bool set = match && FcPatternGet(match, object, 0, &value) == FcResultMatch;
        m.drawing += std::string(object) + "=" +
                     (!set                            ? "unset"
                      : value.type == FcTypeBool    ? std::to_string(value.u.b)
                      : value.type == FcTypeInteger ? std::to_string(value.u.i)
                                                    : "?") +
                     " ";
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return m;
}

// The order in which fontconfig falls back from a face for characters it lacks, among the fonts
// of the game's folders: the first eight.
std::vector<std::string> fallbackOrder(FcConfig* config, const char* face) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // With trimming off, every font comes back in fallback order. Fonts without a file are
    // skipped, and only fonts lying directly in a face folder are kept, up to eight.
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    std::vector<std::string> order;
    for (int i = 0; sorted && i < sorted->nfont && order.size() < 8; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &name) != FcResultMatch) continue;
        const std::filesystem::path file(reinterpret_cast<const char*>(name));
        for (const std::string& folder : fontsetup::faceFolders()) {
            // This is exact path equality, so a font in a subfolder of a face folder is not
            // counted.
            if (file.parent_path() == folder) order.push_back(file.string());
        }
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return order;
}

// Every listed folder must be an existing directory; an empty list passes.
bool haveFaceFolders() {
    for (const std::string& folder : fontsetup::faceFolders()) {
        if (!std::filesystem::is_directory(folder)) return false;
    }
    return true;
}

// Puts the configuration that was current back when a test ends.
class FontSetupTest : public testing::Test {
protected:
    // Holds a reference to the configuration that is current now, so anything a test installs can
    // be undone in TearDown.
    void SetUp() override {
        if (!haveFaceFolders()) GTEST_SKIP() << "the design faces are not installed";
        previous_ = FcConfigReference(nullptr);
    }
    void TearDown() override {
        // previous_ is null only when SetUp skipped the test, so there is nothing to restore.
        if (!previous_) return;
        FcConfigSetCurrent(previous_);
        // Releases the reference taken in SetUp.
        FcConfigDestroy(previous_);
    }
    FcConfig* previous_ = nullptr;
};

// The faces at the sizes the windows use them.
const char* const kDesignFaces[] = {
    "DejaVu Sans:style=Condensed Bold:pixelsize=11",
    "DejaVu Sans:style=Condensed Bold:pixelsize=19",
    "Liberation Sans Narrow:style=Bold:pixelsize=24",
    "Liberation Sans:pixelsize=19",
    "Liberation Sans:bold:pixelsize=21",
    "Liberation Serif:bold:pixelsize=13",
    "DejaVu Sans:pixelsize=9",
    "sans-serif:pixelsize=11",
};
}  // namespace

TEST(FontSetupText, ListsTheFoldersAndTakesTheSystemsRules) {
    // Folders become <dir> entries and rule files become includes that may be missing, kept in the
    // order given. "&" must be escaped as "&amp;" in both, or the XML would not parse.
    const std::string text = fontsetup::configText(
        {"/fonts/a", "/fonts/b&c"}, {"/etc/x/conf.d/10-a.conf", "/etc/x/conf.d/50-b&c.conf"});
    EXPECT_NE(text.find("<dir>/fonts/a</dir>"), std::string::npos) << text;
    EXPECT_NE(text.find("<dir>/fonts/b&amp;c</dir>"), std::string::npos) << "escaped";
    EXPECT_LT(text.find("<include ignore_missing=\"yes\">/etc/x/conf.d/10-a.conf</include>"),
              text.find("<include ignore_missing=\"yes\">/etc/x/conf.d/50-b&amp;c.conf</include>"))
        << "both, in order";
    EXPECT_NE(text.find("<cachedir>/var/cache/fontconfig</cachedir>"), std::string::npos)
        << "the system's caches are used, not rebuilt";
    FcConfig* config = configFrom(text);
    ASSERT_NE(config, nullptr) << "fontconfig reads it";
    FcConfigDestroy(config);
}

// The rule files read are fontconfig's own choice from the folder, less those about families
// that are not there.
TEST(FontSetupText, TakesTheRuleFilesFontconfigReadsButThoseOfOtherFamilies) {
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / "orvat-font-rules";
    // Cleared first so that files left by an earlier run cannot change the list.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"10-hinting-slight.conf", "61-urw-gothic.conf", "65-nonlatin.conf",
                             "20-unhint-small-vera.conf", "30-metric-aliases.conf", "50-user.conf",
                             "9-last.conf", "README", "local.conf", "57-dejavu-sans.conf.bak"}) {
        // Each file holds an empty but valid configuration.
        std::ofstream(folder / name) << "<fontconfig/>";
    }
    // Only three names survive. README, local.conf and the .bak file are not numbered .conf rules,
    // and the other four concern families that are not there. "9-last" comes after "50-user"
    // because names are compared as strings, not as numbers.
    const std::vector<std::string> expected = {(folder / "10-hinting-slight.conf").string(),
                                               (folder / "50-user.conf").string(),
                                               (folder / "9-last.conf").string()};
    EXPECT_EQ(fontsetup::ruleFiles(folder.string()), expected);
    EXPECT_TRUE(fontsetup::ruleFiles((folder / "missing").string()).empty());
    std::filesystem::remove_all(folder);
}

// The same files and the same drawing as the usual configuration gives: no rule left out
// changes how the design faces are found or drawn.
TEST_F(FontSetupTest, TheDesignFacesAreTheOnesTheUsualConfigurationPicks) {
    // The usual configuration is built from the system's default files. The own one is built from
    // the face folders plus the system rules that ruleFiles keeps, and both are destroyed at the
    // end.
    FcConfig* usual = FcInitLoadConfigAndFonts();
    FcConfig* own = configFrom(
        fontsetup::configText(fontsetup::faceFolders(), fontsetup::ruleFiles("/etc/fonts/conf.d")));
    ASSERT_NE(usual, nullptr);
    ASSERT_NE(own, nullptr);
    for (const char* face : kDesignFaces) {
        SCOPED_TRACE(face);
        const Match ours = matched(own, face);
        const Match theirs = matched(usual, face);
        // A non-empty file shows a match was found, so the next check cannot pass on two empty
        // strings.
        EXPECT_FALSE(ours.file.empty());
        EXPECT_EQ(ours.file, theirs.file);
        EXPECT_EQ(ours.drawing, theirs.drawing);
    }
    // Tahoma itself is the game's own font, not fontconfig's: its fallbacks are those of an
    // unknown family, for Russian and Japanese text too.
    for (const char* face :
         {"Tahoma", "Tahoma:lang=ru", "Tahoma:lang=ja", "sans-serif", "serif", "monospace",
          "DejaVu Sans:style=Condensed Bold", "Liberation Sans Narrow:style=Bold",
          "Liberation Sans", "Liberation Sans:bold"}) {
        SCOPED_TRACE(face);
        const std::vector<std::string> ours = fallbackOrder(own, face);
        // Eight entries from each folder-filtered list means the comparison covers the full length
        // that fallbackOrder returns.
        EXPECT_EQ(ours.size(), 8u);
        EXPECT_EQ(ours, fallbackOrder(usual, face));
    }
    FcConfigDestroy(own);
    FcConfigDestroy(usual);
}

TEST_F(FontSetupTest, InstalledItListsOnlyTheFoldersOfTheDesignFaces) {
    // Install replaces the current configuration; TearDown puts the earlier one back.
    ASSERT_TRUE(fontsetup::install());
    FcPattern* all = FcPatternCreate();
    FcObjectSet* fileOnly = FcObjectSetBuild(FC_FILE, nullptr);
    // A null configuration lists the fonts of the current configuration, the one install just set.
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
    // A FONTCONFIG_FILE in the environment counts as the user's own choice, so install must refuse
    // and change nothing.
    setenv("FONTCONFIG_FILE", "/etc/fonts/fonts.conf", 1);
    EXPECT_FALSE(fontsetup::install());
    // Removed again at once so that later tests see the usual environment.
    unsetenv("FONTCONFIG_FILE");
    // Taking a reference to the current configuration and comparing it with previous_ shows it is
    // the very same object; that reference is released on the next line.
    FcConfig* current = FcConfigReference(nullptr);
    EXPECT_EQ(current, previous_);
    FcConfigDestroy(current);
}
