// The notice box: a fixed 570 x 160 top-level window with a dark picture
// behind a transparent rich-text message area and, along the bottom, two
// buttons and a do-not-show-again check box (form: src/forms/informationbox.ui).
//
// The update checker titles and labels the box, wires its buttons, fills the
// message and shows it. A notice ends only through its buttons or the
// checker's closeAll(): a close request of the window system (the title bar,
// Alt+F4) is ignored, so the check state never stays on an open notice that
// has silently gone. The check box never emits; its state is only read.
#pragma once

#include "ui_informationbox.h"

#include <QWidget>

class InformationBox : public QWidget, public Ui::InformationBox
{
    Q_OBJECT

public:
    explicit InformationBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
