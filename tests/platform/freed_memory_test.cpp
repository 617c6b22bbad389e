#include "platform/freed_memory.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

using namespace lumivanta;

namespace {
// The font files the process has mapped.
QSet<QByteArray> mappedFontFiles()
{
    QSet<QByteArray> files;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.endsWith(".ttf") || line.endsWith(".otf"))
            files.insert(line.mid(line.indexOf('/')));
    }
    return files;
}
} // namespace

TEST(FreedMemory, lets_go_of_the_font_files_that_drew_text)
{
    const QSet<QByteArray> before = mappedFontFiles();
    {
        QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setBold(true);
        font.setItalic(true);
        painter.setFont(font);
        painter.drawText(image.rect(), QStringLiteral("Ag"));
    }
    const QSet<QByteArray> drawn = mappedFontFiles() - before;
    ASSERT_FALSE(drawn.isEmpty()) << "drawing text maps its font file";

    returnFreedMemory();
    EXPECT_TRUE((mappedFontFiles() & drawn).isEmpty()) << "no font engine keeps a file once nothing draws with it";
}
