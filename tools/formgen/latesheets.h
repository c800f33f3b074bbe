// Page pictures decoded when their page first shows. A page's background
// picture is decoded as soon as anything styles the page or a widget on it,
// and setupUi and the window's first show style every page, hidden ones too:
// each full-page picture costs tens of milliseconds and 3.5 MB. So the
// style sheets that name a picture (other than the shared transparent one)
// on the pages that the first frame does not show are left out of setupUi;
// the form's setup applies each when its page first shows
// (src/forms/latepagesheets.h). The Designer form keeps every sheet.
//
// Not a page that holds a combo box: styled again once shown, a combo box
// hands its font and palette to its list, which the form's first styling
// left with the ones it was made with; its lists would open looking
// different. Such a page keeps its sheet in setupUi, and its picture is
// listed instead: the form holds a stand-in for the picture while setupUi
// styles the page and fills it in when the page first shows
// (src/forms/latepagepictures.h).
//
// The pictures that setupUi puts on labels of those pages wait the same way,
// each until its label's page first shows: a label keeps the pixmap it is
// given, and the stand-in it holds becomes the picture. Not a picture that
// anything else in the form shows (a label outside those pages, any sheet,
// any icon), nor that of a label that scales its picture (it keeps a scaled
// copy once drawn).
#pragma once

#include "formtree.h"

#include <QByteArray>
#include <QStringList>

#include <utility>
#include <vector>

class LateSheets
{
public:
    explicit LateSheets(const FormTree &tree);

    // The pages whose sheets wait, in creation order (a page before the
    // pages inside it).
    const std::vector<int> &pages() const { return m_pages; }
    // The hidden pictured pages that hold a combo box, in creation order;
    // their sheets stay in setupUi, their pictures wait.
    const std::vector<int> &picturePages() const { return m_picturePages; }
    // The pictures of labels on the waiting pages, each with the innermost
    // such page that holds its label, once per page, in creation order.
    const std::vector<std::pair<int, QString>> &labelPictures() const { return m_labelPictures; }

    // uic's output without those pages' setStyleSheet calls. Reports in
    // errors() a page whose call is not found once, and then returns nothing.
    QByteArray withoutLateSheets(const QByteArray &uicOutput);

    // The header that lists each waiting page's member and sheet
    // (kxform::kLatePageSheets), and each picture page's member and picture
    // and each label picture with its page (kxform::kLatePagePictures).
    QByteArray table() const;

    const QStringList &errors() const { return m_errors; }

    // The sheet a row sets last; empty when it sets none.
    static QString sheetOf(const kxform::Row &row);

private:
    bool shownAtStart(int index) const;
    bool holdsComboBox(int index) const;
    static bool namesPicture(const QString &sheet);
    // The pictures a sheet names, the shared transparent one left out.
    static QStringList picturesOf(const QString &sheet);
    void findLabelPictures();
    // The innermost waiting page above the object; -1 where none is.
    int waitingPageOf(int index) const;

    const FormTree &m_tree;
    std::vector<int> m_pages;
    std::vector<int> m_picturePages;
    std::vector<std::pair<int, QString>> m_labelPictures;
    QStringList m_errors;
};
