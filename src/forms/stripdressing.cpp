/*
 * Turns one Dressing into the list of properties the form sets on a strip widget, adding each one
 * only where the dressing asks for it, in the order the header states.
 */
#include "stripdressing.h"

#include "formtables.h"

namespace kxform {

Props dressingProps(const Dressing &d, const QString &selectStem)
{
    Props props;
    if (d.styleSheet)
        props.push_back(styleSheet(QString::fromUtf8(d.styleSheet)));
    // A null picture path gives an empty string rather than a resource path.
    const QString picture = d.picture ? resource(QLatin1String(d.picture)) : QString();
    switch (d.kind) {
    case PictureKind::None:
        break;
    case PictureKind::Label:
        props.push_back(pixmap(picture));
        break;
    case PictureKind::Toggle: {
        const QString disabled =
            d.disabledPicture ? resource(QLatin1String(d.disabledPicture)) : QString();
        props.push_back(icon({resource(QStringLiteral("trans.png")), picture, disabled, disabled}));
        break;
    }
    case PictureKind::OnOnly:
        props.push_back(icon({QString(), picture}));
        break;
    case PictureKind::Select: {
        // Here the picture is a directory: with stem S, the icons are <dir>/S.png when off and
        // <dir>/S_s.png when on.
        const QString stem = picture + QLatin1Char('/') + selectStem;
        props.push_back(icon({stem + QStringLiteral(".png"), stem + QStringLiteral("_s.png")}));
        break;
    }
    }
    // Only the three picture-button kinds get icon size, checkable and checked; labels and widgets
    // without a picture get none of these.
    if (d.kind != PictureKind::None && d.kind != PictureKind::Label) {
        props.push_back(iconSize(d.iconSize.width(), d.iconSize.height()));
        props.push_back(boolProp("checkable", true));
        props.push_back(boolProp("checked", d.checked));
    }
    if (d.notFlat)
        props.push_back(boolProp("flat", false));
    if (d.alignment)
        props.push_back(alignment(d.alignment));
    return props;
}

} // namespace kxform
