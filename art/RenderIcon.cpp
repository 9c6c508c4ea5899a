// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: renders the icon's SVG to the PNG sizes of the desktop's icon theme, as
// OUT/<size>x<size>/apps/<name>.png.
//   render_icon ICON.svg OUT NAME SIZE...
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Needs the SVG, the output folder, the name and at least one size; a usage or size error
    // exits with 2, a read or write error with 1.
    if (argc < 5) {
        std::fprintf(stderr, "usage: render_icon ICON.svg OUT NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer icon(QString::fromLocal8Bit(argv[1]));
    if (!icon.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        // toInt gives 0 for text that is not a number, so "abc", "0" and negative sizes all stop
        // the run.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "render_icon: %s is no size\n", argv[i]);
            return 2;
        }
        // Both %2 take the size: with OUT icons, NAME app and size 48, the file is
        // icons/48x48/apps/app.png.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined data, and the SVG may leave parts unpainted, hence the
        // transparent fill first.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        icon.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
