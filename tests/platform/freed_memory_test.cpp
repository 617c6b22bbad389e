#include "platform/freed_memory.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <sys/mman.h>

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

// Resident KiB of the mapping that starts at ADDRESS.
long residentKib(const void *address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = QByteArray::number(quintptr(address), 16) + '-';
    bool inside = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.startsWith(head))
            inside = true;
        else if (inside && line.startsWith("Rss:"))
            return line.mid(4).trimmed().split(' ').first().toLong();
    }
    return -1;
}
} // namespace

TEST(FreedMemory, the_working_set_lets_go_of_file_pages_and_keeps_every_byte)
{
    constexpr qsizetype size = 64 * 1024;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    QByteArray pattern(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        pattern[i] = char(i * 7);
    ASSERT_EQ(file.write(pattern), size);
    ASSERT_TRUE(file.flush());

    // The file read through a read-only mapping, and through one that was written before it became
    // read-only: its written page is the process's own and must survive.
    auto *readOnly = static_cast<char *>(mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.handle(), 0));
    auto *rewritten = static_cast<char *>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, file.handle(), 0));
    ASSERT_NE(readOnly, MAP_FAILED);
    ASSERT_NE(rewritten, MAP_FAILED);
    long sum = 0;
    for (qsizetype i = 0; i < size; i += 4096)
        sum += readOnly[i] + rewritten[i];
    rewritten[5] = 'x';
    ASSERT_EQ(mprotect(rewritten, size, PROT_READ), 0);
    ASSERT_GT(residentKib(readOnly), 0) << sum;

    trimWorkingSet();

    EXPECT_EQ(residentKib(readOnly), 0);
    EXPECT_GT(residentKib(rewritten), 0);
    EXPECT_EQ(QByteArray(readOnly, size), pattern) << "a dropped page reads back from the file";
    EXPECT_EQ(rewritten[5], 'x');
    QByteArray expected = pattern;
    expected[5] = 'x';
    EXPECT_EQ(QByteArray(rewritten, size), expected);
    munmap(readOnly, size);
    munmap(rewritten, size);
}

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
