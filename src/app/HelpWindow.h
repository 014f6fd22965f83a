#pragma once
#include <QWidget>

class QTextBrowser;

// The user guide, bundled with the program and shown offline.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the guide at a section ("" for its start) and brings it forward.
    void ShowTopic(const QString& anchor);
    QString CurrentSource() const;

private:
    QTextBrowser* m_browser;
};
