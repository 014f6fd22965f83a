/*
 * Checks how a command route picks among several targets: the first one that answers anything but
 * NotHandled decides, whether it enables or disables the command. Each fake target answers from
 * two fixed id lists and logs the ids it was told to run, so the test sees both the decision and
 * who carried it out.
 */
#include <QTest>

#include "framework/CommandRoute.h"

namespace {
// A target that knows some commands, enabled or not, and records what ran.
class Target : public CommandTarget
{
public:
    Target(QList<int> enabled, QList<int> disabled) : m_enabled(enabled), m_disabled(disabled) {}
    CommandState QueryCommand(CommandId id) const override
    {
        if (m_enabled.contains(static_cast<int>(id)))
            return CommandState::Enabled;
        return m_disabled.contains(static_cast<int>(id)) ? CommandState::Disabled : CommandState::NotHandled;
    }
    void OnCommand(CommandId id) override { ran.append(static_cast<int>(id)); }
    QList<int> ran;

private:
    QList<int> m_enabled, m_disabled;
};
} // namespace

class TestCommandRoute : public QObject
{
    Q_OBJECT

private slots:
    void firstTargetThatKnowsDecides();
};

void TestCommandRoute::firstTargetThatKnowsDecides()
{
    Target view({1}, {2});
    Target document({2, 3}, {});
    Target app({4}, {});
    // The null entry sits between live targets: ids 3 and 4 run only if the route steps over it.
    CommandRoute route({&view, nullptr, &document, &app});

    QVERIFY(route.Run(CommandId(1)));
    QVERIFY(!route.IsEnabled(CommandId(2))); // the view greys it; the document never sees it
    QVERIFY(!route.Run(CommandId(2)));
    QVERIFY(route.Run(CommandId(3)));
    QVERIFY(route.Run(CommandId(4)));
    QVERIFY(!route.IsEnabled(CommandId(5))); // nobody knows it
    QVERIFY(!route.Run(CommandId(5)));
    QCOMPARE(view.ran, QList<int>{1});
    QCOMPARE(document.ran, QList<int>{3});
    QCOMPARE(app.ran, QList<int>{4});
}

QTEST_GUILESS_MAIN(TestCommandRoute)
#include "test_command_route.moc"
