// Answers a checker's download error box, which is modal, from inside its
// own event loop: presses OK whenever the box shows and counts how often.
#pragma once

#include "updateprobe.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class ErrorBoxResponder
{
public:
    ErrorBoxResponder()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (!checker)
                return;
            QMessageBox &box = UpdateProbe::errorBox(*checker);
            if (box.isVisible()) {
                ++answered;
                box.button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start();
    }

    UpdateSoftware *checker = nullptr; // whose box is answered; none when null
    int answered = 0;

private:
    QTimer m_timer;
};
