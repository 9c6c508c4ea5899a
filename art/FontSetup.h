// SPDX-License-Identifier: GPL-3.0-or-later
// The font configuration the game starts with. Every text is drawn in one of a handful of
// faces from the DejaVu and Liberation folders, but fontconfig's usual set-up lists every font
// on the system: reading that list and matching each face against all of it cost the start a
// good share of its time. The game's own configuration keeps every rule of the system's and the
// user's configuration files (hinting, antialiasing, substitutions) and lists only the folders
// of its faces, which still cover Latin, Greek and Cyrillic text in file names and messages.
// It is read on another thread while the toolkit connects to the display.
#pragma once

#include <string>
#include <thread>
#include <vector>

struct _FcConfig;

class FontSetup {
public:
    // Starts reading the configuration.
    FontSetup();
    ~FontSetup();
    FontSetup(const FontSetup&) = delete;
    FontSetup& operator=(const FontSetup&) = delete;

    // Makes the configuration fontconfig's current one; call it before the first text is
    // measured or drawn. Where the faces' folders are missing, or the user points fontconfig at
    // a configuration of their own, the usual configuration stays.
    void install();

    // The folders that hold the design faces, as Debian installs them.
    static std::vector<std::string> faceFolders();
    // The configuration text: the given font folders, the usual cache folders and every rule
    // file of the system's configuration folder.
    static std::string configText(const std::vector<std::string>& fontFolders,
                                  const std::string& ruleFolder);

private:
    void read();

    std::thread reader_;
    _FcConfig* config_ = nullptr;
};
