/*
 * Queues each hidden page's late style sheet or held-back picture from the generated tables,
 * watches the page for its first Show, then sets the sheet or decodes the picture.
 * holdBackPictures must run before setupUi, and the constructor after it.
 */
#include "latepagesheets.h"

#include "latepagepictures.h"
#include "mainwindow_latesheets.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

void LatePageSheets::holdBackPictures()
{
    // Entries without a page member are skipped here and in the constructor.
    for (const kxform::LatePagePicture &late : kxform::kLatePagePictures)
        if (late.page)
            LatePagePictures::holdBack(QString::fromUtf8(late.picture));
}

LatePageSheets::LatePageSheets(const Ui_MainWindow &ui, QObject *parent) : QObject(parent)
{
    for (const kxform::LatePageSheet &late : kxform::kLatePageSheets) {
        if (!late.page)
            continue;
        QWidget *page = ui.*late.page;
        m_waiting.push_back({page, late.sheet, nullptr});
        page->installEventFilter(this);
    }
    for (const kxform::LatePagePicture &late : kxform::kLatePagePictures) {
        // Pictures not held back load as usual, so their pages need no watching.
        if (!late.page || !LatePagePictures::isHeldBack(QString::fromUtf8(late.picture)))
            continue;
        QWidget *page = ui.*late.page;
        m_waiting.push_back({page, nullptr, late.picture});
        page->installEventFilter(this);
    }
}

bool LatePageSheets::eventFilter(QObject *, QEvent *event)
{
    // A page is shown after the pages above it have become visible, and
    // before it is first painted.
    if (event->type() == QEvent::Show)
        applyVisible();
    // Never swallows the event, so the page still shows as usual.
    return false;
}

void LatePageSheets::applyVisible()
{
    const auto shown = [](const Waiting &w) { return w.page->isVisible(); };
    std::vector<Waiting> now;
    std::copy_if(m_waiting.begin(), m_waiting.end(), std::back_inserter(now), shown);
    // Every visible entry is taken, not only the watched page's, and dropped from the queue before
    // any is applied.
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(), shown), m_waiting.end());
    for (const Waiting &w : now)
        apply(w);
}

void LatePageSheets::applyAll()
{
    const std::vector<Waiting> all = std::move(m_waiting);
    // The queue is moved out and cleared first, so apply works on a fixed list.
    m_waiting.clear();
    for (const Waiting &w : all)
        apply(w);
}

void LatePageSheets::apply(const Waiting &w)
{
    // The watch ends here, so no later Show on this page reaches the filter.
    w.page->removeEventFilter(this);
    if (w.sheet)
        w.page->setStyleSheet(QString::fromUtf8(w.sheet));
    if (w.picture)
        decodeOnPage(w.page, QString::fromUtf8(w.picture));
}

void LatePageSheets::decodeOnPage(QWidget *page, const QString &picture)
{
    if (!LatePagePictures::isHeldBack(picture))
        return;
    LatePagePictures::decode(picture);
    // A label that holds the picture reads its size hint from it again
    // (the one it may have worked out from the stand-in).
    const qint64 decoded = QPixmap(picture).cacheKey();
    for (QLabel *label : page->findChildren<QLabel *>()) {
        const QPixmap held = label->pixmap(Qt::ReturnByValue);
        if (!held.isNull() && held.cacheKey() == decoded)
            label->setPixmap(held);
    }
}
