// An icon made of picture files that reads them when it is first drawn or
// asked about, not when the files are added. Qt's own engine for files
// decodes each file as it is added, even when told the size, so uic's icons
// would decode every button picture of every page in setupUi; the form's
// icons are made on this engine instead (tools/formgen/lateicons.h).
//
// The files are handed, in the order they came, to an icon that Qt's own
// engine holds once something needs a picture, a size or the list of sizes;
// from then on every question goes to it, so the icon draws exactly what
// the plain icon of the same files draws, in every mode and state. Both are
// asked through QIcon's functions without a window, which use one device
// pixel per pixel unless Qt::AA_UseHighDpiPixmaps is set; the panel does
// not set it.
#pragma once

#include <QIcon>
#include <QIconEngine>

#include <optional>
#include <vector>

class LateIconEngine : public QIconEngine
{
public:
    LateIconEngine() = default;

    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                 QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;

    QString key() const override;
    QIconEngine *clone() const override;

    // Whether the files have been read (for tests).
    bool isRead() const { return m_icon.has_value(); }

private:
    struct File {
        QString name;
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
    };
    // The icon of Qt's engine, made from the files on first use.
    QIcon &icon() const;

    std::vector<File> m_files;     // until read
    mutable std::optional<QIcon> m_icon;
};
