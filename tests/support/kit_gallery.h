#pragma once
// A page that shows every element of the visual kit over an ambient background, with glass
// panels overlapping a patterned view so that their backdrop shows.
#include <QWidget>

namespace lumivanta::test {

struct KitGallery
{
    QWidget *root = nullptr; // owns everything below
    QWidget *pattern = nullptr;
    QList<QWidget *> glass;  // chrome, panel, sheet, card over the pattern
};

KitGallery buildKitGallery();

} // namespace lumivanta::test
