// The style sheets that setupUi leaves out (mainwindow_latesheets.h, written
// by kx-formgen): those of the pages that the first frame does not show, that
// name a picture of their own and hold no combo box (tools/formgen/
// latesheets.h says why). Each is applied when its page first
// shows, so a hidden page's full-page picture is decoded only when someone
// looks at it; from then on the page carries the form's sheet as if setupUi
// had set it. The hidden pictured pages that hold combo boxes keep their
// sheets in setupUi; their pictures wait instead (latepagepictures.h) and are
// decoded when the page first shows, as are the pictures that setupUi puts on
// labels of the waiting pages.
#pragma once

#include <QObject>

#include <vector>

class QString;
class QWidget;
class Ui_MainWindow;

class LatePageSheets : public QObject
{
    Q_OBJECT

public:
    // Before setupUi: holds back the pictures that wait on pages whose sheets
    // stay (those not decoded yet).
    static void holdBackPictures();

    // Watches the form's waiting pages; parent: the form's window.
    LatePageSheets(const Ui_MainWindow &ui, QObject *parent);

    // Applies every sheet and decodes every picture still waiting, shown or
    // not (the form listing and tests that read sheets without showing every
    // page).
    void applyAll();
    int waiting() const { return int(m_waiting.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Waiting {
        QWidget *page;
        const char *sheet;   // UTF-8; null on a page whose picture waits
        const char *picture; // null on a page whose sheet waits
    };
    // Applies the waiting sheets of the pages that are visible now, a page
    // before the pages inside it.
    void applyVisible();
    void apply(const Waiting &w);
    void decodeOnPage(QWidget *page, const QString &picture);

    std::vector<Waiting> m_waiting; // creation order
};
