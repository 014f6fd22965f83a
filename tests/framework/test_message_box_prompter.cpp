#include <QtTest>

#include <QApplication>
#include <QMessageBox>
#include <QTextDocument>

#include "framework/MessageBoxPrompter.h"

// A message's detail is shown in the box itself, without a click, and as
// the plain text it is, however it looks.
class TestMessageBoxPrompter : public QObject
{
    Q_OBJECT

private slots:
    void detailShownAtOnceAsPlainText()
    {
        QString informative;
        QString detailed;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            informative = box->informativeText();
            detailed = box->detailedText();
            box->accept();
        });
        MessageBoxPrompter prompter;
        prompter.Warning("Unable to open.", "The device is /dev/<img src=x>&amp;.\nThe system said: no");
        QCOMPARE(detailed, QString());
        QVERIFY(Qt::mightBeRichText(informative));
        QCOMPARE(informative, QString("<p>The device is /dev/&lt;img src=x&gt;&amp;amp;.<br>The system said: no</p>"));
    }
};

QTEST_MAIN(TestMessageBoxPrompter)
#include "test_message_box_prompter.moc"
