#pragma once
// A readings document with a readings list of its own (whose selection a
// test sets), on a profile of its own, for making graph documents.
#include <memory>

#include <QBuffer>

#include "document/KvrDocFixture.h"
#include "framework/View.h"
#include "graphs/GraphDoc.h"

// The readings list as a chart sees it: the selected rows, top to bottom.
class FakeReadingsList : public View, public ReadingSelection
{
public:
    void OnUpdate() override {}
    uint32_t SelectedCount() const override { return uint32_t(rows.size()); }
    std::vector<ReadingIndex> SelectedReadings() const override { return rows; }
    std::vector<ReadingIndex> rows;
};

struct ReadingRow {
    int32_t Date;
    int32_t Time;
    uint32_t Value; // stored; 0 is over range
};

struct GraphDocFixture : KvrDocFixture {
    std::unique_ptr<CKvrDoc> readings = NewDoc();
    FakeReadingsList list;

    // Reading 0 is the newest: `given` is newest first.
    void Fill(const std::vector<ReadingRow>& given, int32_t unit = 1)
    {
        readings->AllocateRecords(uint32_t(given.size()));
        for (const ReadingRow& s : given)
            readings->AddReading(2, s.Date, s.Time, s.Value, 0);
        readings->SetStorageUnit(unit);
        readings->SetDisplayUnit(unit);
        readings->SetDateOrder(1);
        readings->SetFirstName(QStringLiteral("First"));
        readings->SetLastName(QStringLiteral("Last"));
        readings->SetSerialNumber(QStringLiteral("123456789"));
        readings->SetMeterDate(19990413);
        readings->SetTargets({80, 120}, {44, 66});
        readings->AddView(list);
    }

    std::unique_ptr<CGraphDoc> NewGraph(int32_t kind)
    {
        auto graph = std::make_unique<CGraphDoc>(prompter, [this, kind] { return GraphRequest{.Readings = readings.get(), .Kind = kind}; });
        if (!graph->OnNewDocument())
            return nullptr;
        return graph;
    }

    static QByteArray Store(CGraphDoc& graph)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Archive archive(buffer);
        graph.Serialize(archive);
        return archive.Ok() ? bytes : QByteArray();
    }

    Archive::Status Load(CGraphDoc& graph, const QByteArray& bytes)
    {
        Archive archive(bytes);
        graph.Serialize(archive);
        return archive.GetStatus();
    }
};
