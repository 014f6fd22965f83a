#pragma once
#include <QTimer>
#include <QWidget>

// The start-up picture: product name, version and a notice. It closes by
// itself after four seconds, or at the first key or mouse press anywhere in
// the program.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);
    ~SplashWindow() override;

    static constexpr int ShowMilliseconds = 4000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer m_timer;
};
