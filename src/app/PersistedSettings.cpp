/*
 * Reads and writes SavedSettings in a QSettings store, key by key. Each read goes through a
 * checker that falls back to the default of a fresh SavedSettings when the entry is missing, not a
 * number, or out of its range or list, so Load always returns a complete object. Save writes every
 * field and then syncs. Each side window's place is rewritten by removing its group first. The
 * recent-files list has its own key and its own load and save.
 */
#include "app/PersistedSettings.h"

#include "app/ViewChoices.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

// The stored value is read as text, trimmed and parsed; " 42 " gives 42, while "4x" or a missing
// key gives no number.
std::optional<long long> Whole(const QSettings& s, const char* key) {
    bool ok = false;
    const long long value = s.value(QLatin1String(key)).toString().trimmed().toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

int Within(const QSettings& s, const char* key, long long low, long long high, int fallback) {
    const std::optional<long long> value = Whole(s, key);
    // Both bounds are inclusive; a stored delay of 1500 against 0..1000 gives the fallback.
    return value && *value >= low && *value <= high ? static_cast<int>(*value) : fallback;
}

template <size_t N>
int OneOf(const QSettings& s, const char* key, const int (&steps)[N], int fallback) {
    const std::optional<long long> value = Whole(s, key);
    // Accepts only a value exactly equal to one of the steps; any other whole number gives the
    // fallback.
    return value && std::find(std::begin(steps), std::end(steps), *value) != std::end(steps)
               ? static_cast<int>(*value)
               : fallback;
}

bool Flag(const QSettings& s, const char* key, bool fallback) {
    // Matched case-insensitively; "TRUE" and "1" read as true, and anything else such as "yes"
    // gives the fallback.
    const QString text = s.value(QLatin1String(key)).toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        return false;
    }
    return fallback;
}

std::optional<WindowPlace> Place(const QSettings& s, const QString& window) {
    const QString prefix = window + QLatin1Char('/');
    // The keys are read as "<window>/x" and "<window>/y", for example "toolsWindow/x".
    const std::optional<long long> x = Whole(s, (prefix + QLatin1String("x")).toLatin1());
    const std::optional<long long> y = Whole(s, (prefix + QLatin1String("y")).toLatin1());
    constexpr long long Far = 100000; // no screen reaches further
    // Both coordinates must be present, and the bound also keeps the cast to int from overflowing.
    if (!x || !y || std::abs(*x) > Far || std::abs(*y) > Far) {
        return std::nullopt;
    }
    return WindowPlace{QPoint(static_cast<int>(*x), static_cast<int>(*y)),
                       Flag(s, (prefix + QLatin1String("visible")).toLatin1(), false)};
}

void StorePlace(QSettings& s, const QString& window, const std::optional<WindowPlace>& place) {
    // The whole group is removed first, so a place that is now empty leaves no old keys behind,
    // and the next Load gives nullopt.
    s.remove(window);
    if (place) {
        s.setValue(window + QLatin1String("/x"), place->TopLeft.x());
        s.setValue(window + QLatin1String("/y"), place->TopLeft.y());
        s.setValue(window + QLatin1String("/visible"), place->Visible);
    }
}

} // namespace

PersistedSettings::PersistedSettings()
    : Storage(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          QStringLiteral("Trelindo"), QStringLiteral("Trelindo"))) {
}

// The INI format is set explicitly, whatever the platform.
PersistedSettings::PersistedSettings(const QString& file)
    : Storage(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

PersistedSettings::~PersistedSettings() = default;

SavedSettings PersistedSettings::Load() const {
    const QSettings& s = *Storage;
    // A default-built SavedSettings supplies every fallback, so the defaults live only in the
    // struct's initializers.
    const SavedSettings d;
    SavedSettings loaded;
    loaded.Opts.InitialValue =
        Within(s, "options/initialValue", std::numeric_limits<int32_t>::min(),
               std::numeric_limits<int32_t>::max(), d.Opts.InitialValue);
    loaded.Opts.DynamicArrays = Flag(s, "options/dynamicArrays", d.Opts.DynamicArrays);
    loaded.Opts.HighlightBlocks = Flag(s, "options/highlightBlocks", d.Opts.HighlightBlocks);
    loaded.Opts.ShowCounts = Flag(s, "options/showCounts", d.Opts.ShowCounts);
    loaded.Opts.WriteWithoutStopping =
        Flag(s, "options/writeWithoutStopping", d.Opts.WriteWithoutStopping);
    loaded.Opts.ShowNodes = Flag(s, "view/showNodes", d.Opts.ShowNodes);
    loaded.Opts.StraightConnectors = Flag(s, "view/straightConnectors", d.Opts.StraightConnectors);
    loaded.Opts.OrthogonalLinks = Flag(s, "view/orthogonalLinks", d.Opts.OrthogonalLinks);
    loaded.Opts.ShowBlockNumbers = Flag(s, "view/showBlockNumbers", d.Opts.ShowBlockNumbers);
    loaded.Opts.Projector = Flag(s, "view/projector", d.Opts.Projector);
    // Counted in tens of milliseconds, so at most 1000 × 10 ms = 10 s.
    loaded.StepDelay = Within(s, "run/stepDelay", 0, 1000, d.StepDelay);
    loaded.GridStep = OneOf(s, "view/gridStep", GridSteps, d.GridStep);
    loaded.ZoomPercent = OneOf(s, "view/zoom", ZoomSteps, d.ZoomPercent);
    loaded.InterfaceScale = OneOf(s, "interface/scale", InterfaceScales, d.InterfaceScale);
    loaded.Tools = Place(s, QStringLiteral("toolsWindow"));
    loaded.Run = Place(s, QStringLiteral("analysisWindow"));
    loaded.Code = Place(s, QStringLiteral("codeWindow"));
    loaded.Exercise = Place(s, QStringLiteral("exerciseWindow"));
    // Taken as stored, with no check.
    loaded.ExerciseFile = s.value(QStringLiteral("exercise/file")).toString().toStdString();
    loaded.CodeChoice =
        LanguageNamed(s.value(QStringLiteral("code/language")).toString().toStdString())
            .value_or(d.CodeChoice);
    loaded.DockWindows = Flag(s, "windows/docked", d.DockWindows);
    // The dock layout bytes are passed on without any check here.
    loaded.DockLayout = s.value(QStringLiteral("windows/dockLayout")).toByteArray();
    return loaded;
}

void PersistedSettings::Save(const SavedSettings& settings) {
    QSettings& s = *Storage;
    s.setValue(QStringLiteral("options/initialValue"), settings.Opts.InitialValue);
    s.setValue(QStringLiteral("options/dynamicArrays"), settings.Opts.DynamicArrays);
    s.setValue(QStringLiteral("options/highlightBlocks"), settings.Opts.HighlightBlocks);
    s.setValue(QStringLiteral("options/showCounts"), settings.Opts.ShowCounts);
    s.setValue(QStringLiteral("options/writeWithoutStopping"), settings.Opts.WriteWithoutStopping);
    s.setValue(QStringLiteral("view/showNodes"), settings.Opts.ShowNodes);
    s.setValue(QStringLiteral("view/straightConnectors"), settings.Opts.StraightConnectors);
    s.setValue(QStringLiteral("view/orthogonalLinks"), settings.Opts.OrthogonalLinks);
    s.setValue(QStringLiteral("view/showBlockNumbers"), settings.Opts.ShowBlockNumbers);
    s.setValue(QStringLiteral("view/projector"), settings.Opts.Projector);
    s.setValue(QStringLiteral("run/stepDelay"), settings.StepDelay);
    s.setValue(QStringLiteral("view/gridStep"), settings.GridStep);
    s.setValue(QStringLiteral("view/zoom"), settings.ZoomPercent);
    s.setValue(QStringLiteral("interface/scale"), settings.InterfaceScale);
    StorePlace(s, QStringLiteral("toolsWindow"), settings.Tools);
    StorePlace(s, QStringLiteral("analysisWindow"), settings.Run);
    StorePlace(s, QStringLiteral("codeWindow"), settings.Code);
    StorePlace(s, QStringLiteral("exerciseWindow"), settings.Exercise);
    s.setValue(QStringLiteral("exercise/file"), QString::fromStdString(settings.ExerciseFile));
    s.setValue(QStringLiteral("code/language"),
               QString::fromLatin1(LanguageWord(settings.CodeChoice)));
    s.setValue(QStringLiteral("windows/docked"), settings.DockWindows);
    s.setValue(QStringLiteral("windows/dockLayout"), settings.DockLayout);
    // Flushes the values to storage now rather than at some later point.
    s.sync();
}

std::vector<std::string> PersistedSettings::LoadRecent() const {
    std::vector<std::string> paths;
    // A missing key gives an empty list.
    for (const QString& path : Storage->value(QStringLiteral("recent/files")).toStringList()) {
        paths.push_back(path.toStdString());
    }
    return paths;
}

void PersistedSettings::SaveRecent(const std::vector<std::string>& paths) {
    QStringList list;
    for (const std::string& path : paths) {
        list << QString::fromStdString(path);
    }
    Storage->setValue(QStringLiteral("recent/files"), list);
    Storage->sync();
}
