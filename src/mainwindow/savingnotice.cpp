/*
 * Shows a modal "being saved" box while the settings store waits on a write. While the box exists,
 * its pump replaces the store's saving pump: the pump keeps events flowing, shows the box once the
 * wait reaches kShowAfterMs, and returns false once Close Anyway was clicked, a button that exists
 * only when the box is built for closing.
 */
#include "savingnotice.h"

#include "datamanager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

SavingNotice::SavingNotice(QWidget *window, bool closing) : QDialog(window)
{
    setWindowTitle(QString());
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The settings are being saved…"), this));
    auto *busy = new QProgressBar(this);
    // A range of 0..0 makes the bar a busy indicator with no percentage.
    busy->setRange(0, 0);
    layout->addWidget(busy);
    if (closing) {
        auto *closeAnyway = new QPushButton(tr("Close Anyway"), this);
        closeAnyway->setAutoDefault(false);
        connect(closeAnyway, &QPushButton::clicked, this, [this] { m_closedAnyway = true; });
        layout->addWidget(closeAnyway, 0, Qt::AlignRight);
    }
    // The pump in place before is kept and put back by the destructor, so notices can nest.
    m_outerPump = DataManager::savingPump();
    DataManager::setSavingPump([this](qint64 waitedMs) { return pump(waitedMs); });
}

SavingNotice::~SavingNotice()
{
    DataManager::setSavingPump(m_outerPump);
}

bool SavingNotice::pump(qint64 waitedMs)
{
    if (waitedMs >= kShowAfterMs && !isVisible())
        show();
    // Until the box is up, clicks and keys wait: the action is not over.
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents
                                                : QEventLoop::ExcludeUserInputEvents);
    // A false return is the only way the click reaches the store.
    return !m_closedAnyway;
}
