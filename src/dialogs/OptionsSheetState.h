#pragma once
#include <array>
#include <functional>
#include <vector>

#include <QString>

#include "model/TargetRange.h"
#include "resources/StringTable.h"

class ProfileStore;
class Prompter;
class SettingsCache;

// The values behind the four pages of the options sheet, apart from the
// widgets. Each page keeps the values shown and the values last loaded or
// stored; a page loads when it is first shown and stores on OK and Apply.
class OptionsPageState
{
public:
    virtual ~OptionsPageState() = default;

    // Loads the page the first time; later showings keep what the user set.
    void Show();
    bool WasShown() const { return m_shown; }

    // Whether the page asks for Apply.
    virtual bool IsModified() const = 0;
    // Writes the shown values, whether or not they changed.
    virtual void Store() = 0;
    // Whether storing changes what the readings lists show.
    virtual bool ChangesReadingViews() const { return false; }

protected:
    virtual void Load() = 0;

private:
    bool m_shown = false;
};

inline constexpr int SerialPortCount = 4;

// "Serial Port": the port number 1 to 4 (shown as index 0 to 3) and the
// device each port stands for.
class PortPageState : public OptionsPageState
{
public:
    explicit PortPageState(SettingsCache& settings);

    int ShownIndex() const { return m_shownIndex; }
    void SetShownIndex(int index) { m_shownIndex = index; }
    // Port index 0 to 3 ("COM 1" to "COM 4").
    QString ShownDevice(int index) const { return m_shownDevices[size_t(index)]; }
    void SetShownDevice(int index, const QString& device) { m_shownDevices[size_t(index)] = device; }

    bool IsModified() const override;
    void Store() override;

protected:
    void Load() override;

private:
    SettingsCache& m_settings;
    ProfileStore& m_store;
    int m_shownIndex = 0;
    int m_storedIndex = 0;
    std::array<QString, SerialPortCount> m_shownDevices;
    std::array<QString, SerialPortCount> m_storedDevices;
};

// "Target": the application's two target bands. Any press of a spin asks
// for Apply, whatever the value.
class TargetPageState : public OptionsPageState
{
public:
    explicit TargetPageState(SettingsCache& settings);

    TargetRange ShownMgdl() const { return m_mgdl; }
    TargetRange ShownMmol() const { return m_mmol; }
    void SetShownMgdl(TargetRange band);
    void SetShownMmol(TargetRange band);
    void SpinPressed() { m_modified = true; }

    bool IsModified() const override { return m_modified; }
    // mg/dL first, then mmol/L; a reversed band is refused and stays as it was.
    void Store() override;
    bool ChangesReadingViews() const override { return true; }

protected:
    void Load() override;

private:
    SettingsCache& m_settings;
    TargetRange m_mgdl;
    TargetRange m_mmol;
    bool m_modified = false;
};

// "Printing": all items, selected items, or ask.
class PrintPageState : public OptionsPageState
{
public:
    explicit PrintPageState(SettingsCache& settings);

    int Shown() const { return m_shown; }
    void SetShown(int value) { m_shown = value; }

    bool IsModified() const override { return m_shown != m_stored; }
    void Store() override;

protected:
    void Load() override;

private:
    SettingsCache& m_settings;
    int m_shown = 0;
    int m_stored = 0;
};

// "Document Display": six choices, each the index of its button.
class DocLoadPageState : public OptionsPageState
{
public:
    // The groups in the order the page shows them.
    enum Group { DateFormat, TimeFormat, TargetSource, UnitFormat, GraphReadings, StackedBarGroups, GroupCount };

    explicit DocLoadPageState(SettingsCache& settings);

    int Shown(Group group) const { return m_shown[group]; }
    void SetShown(Group group, int value) { m_shown[group] = value; }

    bool IsModified() const override { return m_shown != m_stored; }
    void Store() override;
    bool ChangesReadingViews() const override { return true; }

protected:
    void Load() override;

private:
    SettingsCache& m_settings;
    std::array<int, GroupCount> m_shown{};
    std::array<int, GroupCount> m_stored{};
};

// "History": whether every download is kept in the readings history, and
// its file (empty: the usual place). Stored only when changed, so that a
// profile left alone keeps following the usual place.
class HistoryPageState : public OptionsPageState
{
public:
    explicit HistoryPageState(SettingsCache& settings);

    bool ShownKeep() const { return m_shownKeep; }
    void SetShownKeep(bool keep) { m_shownKeep = keep; }
    QString ShownFile() const { return m_shownFile; }
    void SetShownFile(const QString& file) { m_shownFile = file; }
    // The file the program would use with the shown values.
    QString FileInUse() const;

    bool IsModified() const override;
    void Store() override;

protected:
    void Load() override;

private:
    SettingsCache& m_settings;
    ProfileStore& m_store;
    bool m_shownKeep = true;
    bool m_storedKeep = true;
    QString m_shownFile;
    QString m_storedFile;
};

// One message for the settings that could not be saved, given by their
// warnings in the order they failed: a single one is its own warning.
QString UnsavedSettingsMessage(const std::vector<TextId>& failureTexts);

// The pages in their order, and what OK and Apply do with them.
class OptionsSheetState
{
public:
    enum Page { PortPage, TargetPage, PrintPage, DocLoadPage, HistoryPage, PageCount };

    OptionsSheetState(SettingsCache& settings, Prompter& prompter, std::function<void()> refreshReadingViews);

    PortPageState& Port() { return m_port; }
    TargetPageState& Target() { return m_target; }
    PrintPageState& Print() { return m_print; }
    DocLoadPageState& DocLoad() { return m_docLoad; }
    HistoryPageState& History() { return m_history; }
    OptionsPageState& PageState(Page page);

    void ShowPage(Page page) { PageState(page).Show(); }
    bool IsApplyEnabled();
    // OK and Apply: every page shown so far stores, in page order; then the
    // readings lists redraw once if a page that shapes them stored. The
    // settings that could not be saved are said once, together.
    void StoreShownPages();

private:
    SettingsCache& m_settings;
    Prompter& m_prompter;
    PortPageState m_port;
    TargetPageState m_target;
    PrintPageState m_print;
    DocLoadPageState m_docLoad;
    HistoryPageState m_history;
    std::function<void()> m_refreshReadingViews;
};
