// SPDX-License-Identifier: GPL-3.0-or-later
// Tells what the card places of a window on the X display show, from the window's pixels:
// "face" for a white card with its picture, "cross" for the red cross drawn where a face could
// not be, "back" for a white-rimmed card patterned in colour, "other" for anything else. Each
// place is given by its top left corner in the window; one word a place, on one line. With -o,
// the window's picture is also written to a PPM file, to look at when a test fails.
//   card_look [-o PICTURE.ppm] WINDOW-ID X,Y [X,Y ...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {
constexpr int kCardWidth = 71, kCardHeight = 96;

struct Rgb {
    int r, g, b;
};

// The channel scaled to 0..255, whatever its width in the mask.
int channel(unsigned long value, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!(mask >> shift & 1)) ++shift;
    return static_cast<int>(((value & mask) >> shift) * 255 / (mask >> shift));
}

// The window's pixels as the X server holds them now.
std::vector<std::vector<Rgb>> capture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) throw std::string("no such window");
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) throw std::string("the window's pixels cannot be read");
    std::vector<std::vector<Rgb>> rows(attributes.height, std::vector<Rgb>(attributes.width));
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rows[y][x] = {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                          channel(pixel, image->blue_mask)};
        }
    }
    XDestroyImage(image);
    return rows;
}

void writePpm(const std::string& file, const std::vector<std::vector<Rgb>>& rows) {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << rows.front().size() << " " << rows.size() << "\n255\n";
    for (const auto& row : rows) {
        for (const Rgb& c : row) out << char(c.r) << char(c.g) << char(c.b);
    }
}

bool white(Rgb c) { return c.r >= 230 && c.g >= 230 && c.b >= 230; }
bool red(Rgb c) { return c.r >= 200 && c.g <= 80 && c.b <= 80; }

// Both diagonals red, corner to corner: the cross a missing face is drawn as. A pixel beside
// the line counts too, as the line is three pixels wide.
bool crossAt(const std::vector<std::vector<Rgb>>& rows, int left, int top) {
    int onLine = 0, samples = 0;
    for (int step = 2; step <= 18; ++step) {
        const double t = step / 20.0;
        const int y = top + static_cast<int>(t * (kCardHeight - 1));
        for (int x : {left + static_cast<int>(t * (kCardWidth - 1)),
                      left + static_cast<int>((1 - t) * (kCardWidth - 1))}) {
            bool found = false;
            for (int dx = -1; dx <= 1 && !found; ++dx) found = red(rows[y][x + dx]);
            onLine += found;
            ++samples;
        }
    }
    return onLine >= samples - 2;
}

// The share of white pixels among those of a card place that pass the test.
template <typename Inside>
double whiteShare(const std::vector<std::vector<Rgb>>& rows, int left, int top, Inside inside) {
    int whites = 0, all = 0;
    for (int y = 0; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            if (!inside(x, y)) continue;
            whites += white(rows[top + y][left + x]);
            ++all;
        }
    }
    return all ? double(whites) / all : 0;
}

std::string lookAt(const std::vector<std::vector<Rgb>>& rows, int left, int top) {
    if (crossAt(rows, left, top)) return "cross";
    // Within the rounded corners. A face is white around its pips; a court card's picture
    // still leaves more than a quarter white. A back's pattern has no white but the oval's
    // line.
    const double body = whiteShare(rows, left, top, [](int x, int y) {
        return x >= 4 && x < kCardWidth - 4 && y >= 4 && y < kCardHeight - 4;
    });
    if (body >= 0.2) return "face";
    // A back's white rim, one to three pixels in, away from the corners.
    const double rim = whiteShare(rows, left, top, [](int x, int y) {
        const auto band = [](int v, int size) {
            return (v >= 1 && v <= 3) || (v >= size - 4 && v <= size - 2);
        };
        const bool corner = (x < 6 || x >= kCardWidth - 6) && (y < 6 || y >= kCardHeight - 6);
        return (band(x, kCardWidth) || band(y, kCardHeight)) && !corner;
    });
    return body < 0.05 && rim > 0.8 ? "back" : "other";
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string picture;
    if (args.size() >= 2 && args[0] == "-o") {
        picture = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2) {
        std::cerr << "usage: card_look [-o PICTURE.ppm] WINDOW-ID X,Y [X,Y ...]\n";
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "card_look: no X display\n";
        return 2;
    }
    try {
        const auto rows = capture(display, std::strtoul(args[0].c_str(), nullptr, 0));
        if (!picture.empty()) writePpm(picture, rows);
        const int height = static_cast<int>(rows.size());
        const int width = static_cast<int>(rows.front().size());
        std::string line;
        for (std::size_t i = 1; i < args.size(); ++i) {
            int left = 0, top = 0;
            char end = 0;
            if (std::sscanf(args[i].c_str(), "%d,%d%c", &left, &top, &end) != 2) {
                throw "no place: " + args[i];
            }
            if (left < 0 || top < 0 || left + kCardWidth > width || top + kCardHeight > height) {
                throw "the place " + args[i] + " is not inside the " + std::to_string(width) +
                    " x " + std::to_string(height) + " window";
            }
            line += (i > 1 ? " " : "") + lookAt(rows, left, top);
        }
        std::cout << line << "\n";
    } catch (const std::string& problem) {
        std::cerr << "card_look: " << problem << "\n";
        XCloseDisplay(display);
        return 2;
    }
    XCloseDisplay(display);
    return 0;
}
