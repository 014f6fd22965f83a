#pragma once
#include <QDialog>

class ScrollingText;

// "About KVR...": product name and version, physical memory, free space of
// the current drive, and a slowly scrolling text.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

// A text that moves up by one pixel at a time and starts over.
class ScrollingText : public QWidget
{
    Q_OBJECT

public:
    explicit ScrollingText(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QString m_text;
    int m_offset = 0;
    int m_timerId = 0;
};
