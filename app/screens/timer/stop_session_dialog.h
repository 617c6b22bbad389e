#pragma once
// The confirmation before a running session is stopped, as a modal dialog over the window: the
// controls' form (a warning tile, and a tap beside it does nothing) and the status banner's plain
// form (a tap beside it closes it). Confirming closes the dialog, then runs the stop action.
#include "app/widgets/modal_barrier.h"
#include "app/widgets/tap_target.h"

#include <QPointer>

class QLabel;

namespace lumivanta {

// A dialog button: a text button in its colour, or a filled pill with white text.
class DialogButton : public TapTarget
{
    Q_OBJECT
public:
    DialogButton(QString label, QColor colour, bool filled, std::function<void()> onPressed,
                 QWidget *parent = nullptr);

    QString label() const { return _label; }
    QColor colour() const { return _colour; }
    bool isFilled() const { return _filled; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _label;
    QColor _colour;
    bool _filled;
};

class StopSessionDialog : public ModalBarrier
{
    Q_OBJECT
public:
    enum class Kind {
        focusSession, // the timer controls' dialog
        session,      // the status banner's dialog
    };

    // Opens the dialog over the window of `context`.
    static StopSessionDialog *open(QWidget *context, Kind kind, std::function<void()> onStop);

    Kind kind() const { return _kind; }
    DialogButton *cancelButton() const { return _cancel; }
    DialogButton *stopButton() const { return _stop; }
    QString titleText() const;
    QString bodyText() const;

    static constexpr qreal barrierOpacity = 0.54;

protected:
    void paintEvent(QPaintEvent *event) override;
    void barrierTapped() override;

private:
    StopSessionDialog(QWidget *window, Kind kind, std::function<void()> onStop);

    Kind _kind;
    std::function<void()> _onStop;
    QWidget *_panel;
    QLabel *_title;
    QLabel *_body;
    DialogButton *_cancel;
    DialogButton *_stop;
};

} // namespace lumivanta
