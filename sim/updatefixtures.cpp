#include "updatefixtures.h"

#include <QJsonDocument>

QJsonObject InformationFixture::modelObject() const
{
    return QJsonObject{
        {"mac_software_version_major", softwareMajor},
        {"mac_software_version_minor", softwareMinor},
        {"firmware_version_major", firmwareMajor},
        {"firmware_version_minor", firmwareMinor},
        {"mac_software_url_en", softwareUrlEn},
        {"mac_software_url_ja", softwareUrlJa},
        {"mac_firmware_url_en", firmwareUrlEn},
        {"mac_firmware_url_ja", firmwareUrlJa},
        {"messages", messages},
    };
}

QByteArray InformationFixture::file() const
{
    return QJsonDocument(QJsonObject{{modelKey(), modelObject()}}).toJson();
}

QStringList InformationFixture::languageNames()
{
    return {"English", "French", "Spanish", "German", "Italian", "Japanese", "Chinese"};
}

QList<QLocale> InformationFixture::languageLocales()
{
    return {
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Italian, QLocale::Italy),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China),
    };
}

QJsonObject InformationFixture::sevenLanguageMessages()
{
    return QJsonObject{
        {"English", QString::fromUtf8("<b>Scene memories</b> now keep channel names.<br>"
                                      "English message.")},
        {"French", QString::fromUtf8("<b>Mémoires de scène</b> : les noms des canaux sont "
                                     "conservés.<br>Message en français.")},
        {"Spanish", QString::fromUtf8("<b>Memorias de escena</b>: ahora guardan los nombres de "
                                      "canal.<br>Mensaje en español.")},
        {"German", QString::fromUtf8("<b>Szenenspeicher</b> behalten jetzt die Kanalnamen.<br>"
                                     "Deutsche Nachricht.")},
        {"Italian", QString::fromUtf8("<b>Memorie di scena</b>: ora conservano i nomi dei "
                                      "canali.<br>Messaggio in italiano.")},
        {"Japanese", QString::fromUtf8("<b>シーンメモリー</b>がチャンネル名を保存します。<br>"
                                       "日本語のメッセージ。")},
        {"Chinese", QString::fromUtf8("<b>场景存储</b>现在保存通道名称。<br>中文信息。")},
    };
}
