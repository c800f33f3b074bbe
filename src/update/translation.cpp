// The texts are UTF-8 in this file and decoded as UTF-8 when the table is
// built. Every download error text ends with a link whose target and visible
// text are the same address: the Japanese record links to the maker's
// Japanese site, every other record to the international one.
#include "translation.h"

#include "kxaddresses.h"

// Relies on literal concatenation, so address must be a string literal; it is pasted in twice so
// that the link's target and its visible text stay the same, and the whole error text reaches utf8
// as one literal.
#define KX_SITE_LINK(address) "<a href=\"" address "\">" address "</a>"

// Each table text goes through this while the trans table is built, turning the UTF-8 bytes of
// this file into a QString once, not at each use.
static QString utf8(const char *text)
{
    // Reads up to the terminating null; a byte sequence that is not valid UTF-8 comes out as
    // replacement characters rather than failing, so a bad edit shows up as odd glyphs in the
    // notice.
    return QString::fromUtf8(text);
}

// One text a line, in the field order of Translation.
// clang-format off
const Translation trans[TRANSLATION_COUNT] = {
    // 0 English
    {
        /* okText                 */ utf8("OK"),
        /* cancelText             */ utf8("Cancel"),
        /* updateNowText          */ utf8("Update now"),
        /* updateLaterText        */ utf8("Update later"),
        /* doNotShowText          */ utf8("Do not show this message again"),
        /* updateInformationTitle */ utf8("Varnel Update Information"),
        /* currentVersionCaption  */ utf8("Current Version: "),
        /* latestVersionCaption   */ utf8("Latest Version: "),
        /* newSoftwareMessage     */ utf8("<font size=+1><b>The newest version of the Settings Panel has been released.</b></font><br>"),
        /* newFirmwareMessage     */ utf8("<font size=+1><b>The newest version of the unit firmware has been released.</b></font><br>"),
        /* latestInformationTitle */ utf8("Varnel Latest Information"),
        /* downloadErrorMessage   */ utf8("The update file could not be downloaded.<br>Please try again after waiting a little while.<br>                You can also download it manually from the Varnel website.<br>" KX_SITE_LINK(KX_SITE_INTERNATIONAL)),
        /* downloadingText        */ utf8("<b>Downloading</b>"),
    },
    // 1 French
    {
        /* okText                 */ utf8("OK"),
        /* cancelText             */ utf8("Annuler"),
        /* updateNowText          */ utf8("Mettre à jour"),
        /* updateLaterText        */ utf8("Plus tard"),
        /* doNotShowText          */ utf8("Ne plus afficher ce message"),
        /* updateInformationTitle */ utf8("Informations de mise à jour Varnel"),
        /* currentVersionCaption  */ utf8("Version actuelle : "),
        /* latestVersionCaption   */ utf8("Dernière version : "),
        /* newSoftwareMessage     */ utf8("<font size=+1><b>Il existe une version plus récente du panneau de réglages Settings Panel.</b></font><br>"),
        /* newFirmwareMessage     */ utf8("<font size=+1><b>Il existe une version plus récente du firmware de l'unité.</b></font><br>"),
        /* latestInformationTitle */ utf8("Dernières informations Varnel"),
        /* downloadErrorMessage   */ utf8("Le fichier de mise à jour n'a pas pu être téléchargé.<br>Veuillez réessayer après avoir attendu un peu.<br>                Vous pouvez également le télécharger manuellement depuis le site Web Varnel.<br>" KX_SITE_LINK(KX_SITE_INTERNATIONAL)),
        /* downloadingText        */ utf8("<b>Téléchargement</b>"),
    },
    // 2 Spanish
    {
        /* okText                 */ utf8("OK"),
        /* cancelText             */ utf8("Cancelar"),
        /* updateNowText          */ utf8("Actualizar ahora"),
        /* updateLaterText        */ utf8("Actualizar más tarde"),
        /* doNotShowText          */ utf8("No volver a ver este mensaje"),
        /* updateInformationTitle */ utf8("Información de actualización Varnel"),
        /* currentVersionCaption  */ utf8("Versión actual: "),
        /* latestVersionCaption   */ utf8("Última versión: "),
        /* newSoftwareMessage     */ utf8("<font size=+1><b>Hay una nueva versión disponible del Settings Panel.</b></font><br>"),
        /* newFirmwareMessage     */ utf8("<font size=+1><b>Hay una nueva versión disponible del firmware de la unidad.</b></font><br>"),
        /* latestInformationTitle */ utf8("Últimas novedades de Varnel"),
        /* downloadErrorMessage   */ utf8("El fichero de actualización no ha podido ser descargado.<br>Pruebe de nuevo después de unos minutos.<br>                También puede descargarlo manualmente desde la página web de Varnel.<br>" KX_SITE_LINK(KX_SITE_INTERNATIONAL)),
        /* downloadingText        */ utf8("<b>Descargando</b>"),
    },
    // 3 German
    {
        /* okText                 */ utf8("OK"),
        /* cancelText             */ utf8("Abbrechen"),
        /* updateNowText          */ utf8("Update jetzt"),
        /* updateLaterText        */ utf8("Update später"),
        /* doNotShowText          */ utf8("Diese Meldung nicht mehr anzeigen"),
        /* updateInformationTitle */ utf8("Varnel Update-Information"),
        /* currentVersionCaption  */ utf8("Aktuelle Version: "),
        /* latestVersionCaption   */ utf8("Neue Version: "),
        /* newSoftwareMessage     */ utf8("<font size=+1><b>Eine neue Version des Einstellungsfelds ist verfügbar.</b></font><br>"),
        /* newFirmwareMessage     */ utf8("<font size=+1><b>Eine neue Version der Gerätefirmware ist verfügbar.</b></font><br>"),
        /* latestInformationTitle */ utf8("Varnel – Neueste Informationen"),
        /* downloadErrorMessage   */ utf8("Die Update-Datei konnte nicht heruntergeladen werden.<br>Bitte versuchen Sie es später noch einmal.<br>                Oder laden Sie das Update manuell von der Varnel-Website herunter.<br>" KX_SITE_LINK(KX_SITE_INTERNATIONAL)),
        /* downloadingText        */ utf8("<b>Herunterladen</b>"),
    },
    // 4 Italian
    {
        /* okText                 */ utf8("OK"),
        /* cancelText             */ utf8("Annulla"),
        /* updateNowText          */ utf8("Aggiorna ora"),
        /* updateLaterText        */ utf8("Aggiorna più tardi"),
        /* doNotShowText          */ utf8("Non mostrare più questo messaggio"),
        /* updateInformationTitle */ utf8("Varnel Informazioni di aggiornamento"),
        /* currentVersionCaption  */ utf8("Versione corrente: "),
        /* latestVersionCaption   */ utf8("Ultima versione: "),
        /* newSoftwareMessage     */ utf8("<font size=+1><b>È stata rilasciata la nuova versione del Settings Panel.</b></font><br>"),
        /* newFirmwareMessage     */ utf8("<font size=+1><b>È stata rilasciata la versione più recente del firmware dell'unità.</b></font><br>"),
        /* latestInformationTitle */ utf8("Varnel Ultime informazioni"),
        /* downloadErrorMessage   */ utf8("Il file di aggiornamento non può essere scaricato.<br>Attendere qualche istante e riprovare.<br>                È possibile scaricarlo manualmente dal sito web Varnel.<br>" KX_SITE_LINK(KX_SITE_INTERNATIONAL)),
        /* downloadingText        */ utf8("<b>Scaricamento</b>"),
    },
    // 5 Japanese
    {
        /* okText                 */ utf8("OK"),
        /* cancelText             */ utf8("中止"),
        /* updateNowText          */ utf8("今すぐアップデートする"),
        /* updateLaterText        */ utf8("あとでアップデートする"),
        /* doNotShowText          */ utf8("同じメッセージを再度表示しない"),
        /* updateInformationTitle */ utf8("Varnel Update Information"),
        /* currentVersionCaption  */ utf8("現在のバージョン: "),
        /* latestVersionCaption   */ utf8("新しいバージョン: "),
        /* newSoftwareMessage     */ utf8("<font size=+1><b>Settings Panelの最新版がリリースされました。</b></font><br>"),
        /* newFirmwareMessage     */ utf8("<font size=+1><b>本体ファームウェアの最新版がリリースされました。</b></font><br>"),
        /* latestInformationTitle */ utf8("Varnel Latest Information"),
        /* downloadErrorMessage   */ utf8("更新ファイルがダウンロードできませんでした。<br>時間を空けて再度お試しください。<br>                Varnelホームページから手動でダウンロードしていただくこともできます。<br>" KX_SITE_LINK(KX_SITE_JAPANESE)),
        /* downloadingText        */ utf8("<b>ダウンロード中</b>"),
    },
    // 6 Chinese
    {
        /* okText                 */ utf8("OK"),
        /* cancelText             */ utf8("取消"),
        /* updateNowText          */ utf8("现在更新"),
        /* updateLaterText        */ utf8("往后更新"),
        /* doNotShowText          */ utf8("不再显示此信息"),
        /* updateInformationTitle */ utf8("Varnel更新信息"),
        /* currentVersionCaption  */ utf8("目前版本︰"),
        /* latestVersionCaption   */ utf8("最新版本︰"),
        /* newSoftwareMessage     */ utf8("<font size=+1><b>设置面板的最新版本已经发布。</b></font><br>"),
        /* newFirmwareMessage     */ utf8("<font size=+1><b>本机固件的最新版本已经发布。</b></font><br>"),
        /* latestInformationTitle */ utf8("Varnel最新信息"),
        /* downloadErrorMessage   */ utf8("不能下载更新文件。<br>请多等一会儿再次尝试。<br>                您也可以从Varnel官网上下载。<br>" KX_SITE_LINK(KX_SITE_INTERNATIONAL)),
        /* downloadingText        */ utf8("<b>下载中</b>"),
    },
};
// clang-format on

const QString CORRECT_DEVICE_NAME = QStringLiteral("Kx-Tova");
// Its text begins with that of CORRECT_DEVICE_NAME but is written out whole: changing the device
// name does not change this value, and the two have to be kept in step by hand.
const QString JSON_VERSION = QStringLiteral("Kx-Tova_version1");

// Gives the row of trans for a locale, so the numbers returned here are positions in the table
// above and must follow its order (0 English to 6 Chinese); reordering or inserting a row means
// changing them here as well.
int languageIndexOf(const QLocale &locale)
{
    // Only the language is looked at, never the territory or script: a Canadian French locale
    // gives 1 like France's, and a Traditional Chinese locale gives 6, the same Simplified texts
    // as any other Chinese locale.
    switch (locale.language()) {
    case QLocale::French:
        // Spanish from any territory, such as a Mexican locale, lands on the same row 2.
        return 1;
    case QLocale::Spanish:
        return 2;
    case QLocale::German:
        return 3;
    case QLocale::Italian:
        return 4;
    case QLocale::Japanese:
        // The Japanese row alone is named by a constant, which has to equal the Japanese row's
        // position (5 in the table); that row is also the only one whose download error text links
        // to the Japanese site.
        return LANGUAGE_INDEX_JAPANESE;
    case QLocale::Chinese:
        return 6;
    // English and every language without a row of its own (Dutch or Korean, say) fall back to row
    // 0, so any locale yields a valid index into trans.
    default:
        return 0;
    }
}
