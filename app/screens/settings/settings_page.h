#pragma once
// The frame of a settings page: a scrolling column under the page heading. Pages redraw from the
// stored values whenever the language or the theme changes.
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace lumivanta {

class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsPage(QWidget *parent = nullptr);

    // Texts and values from the stored settings.
    virtual void redraw() = 0;

    QLabel *heading() const { return _heading; }
    QScrollArea *scrollArea() const { return _scroll; }

    static constexpr int maxColumnWidth = 720;

protected:
    void addToColumn(QWidget *view);
    void setHeadingText(const QString &text);
    void changeEvent(QEvent *event) override;

private:
    QLabel *_heading;
    QScrollArea *_scroll;
    QVBoxLayout *_column;
};

} // namespace lumivanta
