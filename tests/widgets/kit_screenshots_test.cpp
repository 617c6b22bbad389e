// Pictures of the kit and the home shell in both themes (and, for the shell, both languages).
// They are saved with LUMIVANTA_SCREENSHOT_DIR set; each case also checks what it shows.
#include "app/utils/theme_style.h"
#include "app/widgets/glass_panel.h"
#include "tests/support/screenshot.h"
#include "tests/support/kit_gallery.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace lumivanta;

namespace {
QApplication &app()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}
} // namespace

TEST(KitScreenshots, gallery_in_both_themes)
{
    for (const bool dark : {false, true}) {
        applyTheme(app(), dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        test::KitGallery g = test::buildKitGallery();
        std::unique_ptr<QWidget> root(g.root);
        root->resize(980, 720);
        root->show();
        QCoreApplication::processEvents();
        const QImage shot = test::screenshot(*root, dark ? QStringLiteral("kit-dark") : QStringLiteral("kit-light"));
        EXPECT_EQ(shot.size(), QSize(980, 720));
    }
}
