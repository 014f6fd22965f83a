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

    // A result under its command's caption: the box is wide enough for the
    // caption, however short the result.
    void titledBoxKeepsItsTitleVisible()
    {
        int boxWidth = 0;
        int titleWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            boxWidth = box->width();
            titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
            box->accept();
        });
        MessageBoxPrompter prompter;
        prompter.ShowTitled(PromptIcon::Information, "Language Prompts And Messages...", "OK");
        QVERIFY(titleWidth > 0);
        QVERIFY2(boxWidth >= titleWidth + 100, qPrintable(QString("%1 for a title of %2").arg(boxWidth).arg(titleWidth)));
    }
};

QTEST_MAIN(TestMessageBoxPrompter)
#include "test_message_box_prompter.moc"
