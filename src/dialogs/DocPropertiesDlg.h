#pragma once
#include <QDialog>

class CKvrDoc;
class Prompter;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RadioGroupBox;
class TargetBandBox;

// "Document Properties": the person's name, comments, the document's own
// target bands and display settings. Modal over its owner. OK writes them
// into the document, which is then modified and redrawn.
class CDocPropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    CDocPropertiesDlg(CKvrDoc& document, Prompter& prompter, QWidget* owner);

    QLineEdit* FirstName() const { return m_firstName; }
    QLineEdit* LastName() const { return m_lastName; }
    QPlainTextEdit* Comments() const { return m_comments; }
    TargetBandBox* Mgdl() const { return m_mgdl; }
    TargetBandBox* Mmol() const { return m_mmol; }
    RadioGroupBox* DateOrder() const { return m_dateOrder; }
    RadioGroupBox* ClockFormat() const { return m_clockFormat; }
    RadioGroupBox* DisplayUnit() const { return m_displayUnit; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // OK: the dialog stays open when the check refuses the bands.
    void accept() override;

    // At least the dialog's size in dialog units; more where the font needs it.
    QSize sizeHint() const override;

private:
    QSize m_unitsSize;
    void LimitComments();

    CKvrDoc& m_document;
    Prompter& m_prompter;
    QLineEdit* m_firstName;
    QLineEdit* m_lastName;
    QPlainTextEdit* m_comments;
    TargetBandBox* m_mgdl;
    TargetBandBox* m_mmol;
    RadioGroupBox* m_dateOrder;
    RadioGroupBox* m_clockFormat;
    RadioGroupBox* m_displayUnit;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    // The comments' length as the document will hold it, before the last edit.
    int m_commentsLength = 0;
    // As the document holds them: kept whole unless the user edits them.
    QString m_storedComments;
};
