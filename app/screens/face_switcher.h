#pragma once
// Shows one of several faces, each filling the switcher. A face with another key replaces the
// current one with a cross-fade and a slight scale over 320 ms while the switcher is visible;
// the outgoing face takes no input and is deleted at the end.
#include <QPointer>
#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace lumivanta {

class FaceSwitcher : public QWidget
{
    Q_OBJECT
public:
    static constexpr int switchMs = 320;
    // The scale a face grows from when it comes in, and shrinks to when it leaves.
    static constexpr qreal edgeScale = 0.94;

    explicit FaceSwitcher(QWidget *parent = nullptr);

    // Takes ownership. The same key keeps the current face and deletes `face`.
    void setFace(const QString &key, QWidget *face);
    // Deletes every face at once.
    void clear();

    QString key() const { return _key; }
    QWidget *face() const { return _face; }
    QWidget *leavingFace() const { return _leaving; }
    bool isSwitching() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setProgress(qreal t);
    void finish();

    QString _key;
    QPointer<QWidget> _face;
    QPointer<QWidget> _leaving;
    QVariantAnimation *_switch;
};

} // namespace lumivanta
