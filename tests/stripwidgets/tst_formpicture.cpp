// The window's pictures, named ":Resource/...", are the form's decoded
// pictures (":/Resource/..."), not a second decode of the same file.
#include "formpicture.h"
#include "stripfixture.h"

#include <QtTest>

class TestFormPicture : public QObject
{
    Q_OBJECT

private slots:
    void sharesTheFormsPicture_data();
    void sharesTheFormsPicture();
    void missingPictureIsNull();
};

void TestFormPicture::sharesTheFormsPicture_data()
{
    // Each row pairs the name the window asks for, with no slash after the colon, with the
    // resource path the form itself loads.
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("formName");
    const auto row = [](const char *tag, const char *window, const char *form) {
        QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(form);
    };
    row("pan knob", ":Resource/track/PAN.png", ":/Resource/track/PAN.png");
    row("reverb type", ":Resource/Reverb/Rvb_hall.png", ":/Resource/Reverb/Rvb_hall.png");
    row("gain-reduction bar", ":Resource/track/GR_active.png", ":/Resource/track/GR_active.png");
    row("selected strip", ":Resource/track/Tova_track_s.png", ":/Resource/track/Tova_track_s.png");
    row("line-out arrow", ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp1.png",
        ":/Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp1.png");
    // A name that is already in the form's spelling must map to the same picture, not be rewritten
    // a second time.
    row("already the form's name", ":/Resource/track/PAN_c.png", ":/Resource/track/PAN_c.png");
}

void TestFormPicture::sharesTheFormsPicture()
{
    QFETCH(QString, windowName);
    QFETCH(QString, formName);
    // QPixmap loaded from a path goes through the pixmap cache, so this yields the form's own
    // decoded picture when one exists.
    const QPixmap form(formName);
    // Checked first so that the key comparison below cannot pass on two null pixmaps.
    QVERIFY(!form.isNull());
    // Equal cache keys mean both pixmaps share one decoded image; a separate decode of the same
    // file would carry a different key even with identical pixels.
    QCOMPARE(formPicture(windowName).cacheKey(), form.cacheKey());
}

void TestFormPicture::missingPictureIsNull()
{
    // A name with no resource behind it, and an empty name, both give a null pixmap rather than
    // some fallback picture.
    QVERIFY(formPicture(QStringLiteral(":Resource/track/no-such.png")).isNull());
    QVERIFY(formPicture(QString()).isNull());
}

QTEST_MAIN(TestFormPicture)
#include "tst_formpicture.moc"
