#include "core/framework/registry.h"

#include <QtCore/QFile>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryFile>

#include <algorithm>

namespace kr {

namespace {

constexpr const char* StorageOrganisation = "Karvell";
constexpr const char* StorageName = "Registry";
// A key that holds nothing yet still exists: this hidden value marks it.
// Stored names never start with "%" followed by a letter other than a hex
// digit pair, so the two reserved names cannot collide with a real one.
constexpr const char* KeyMarker = "%key";
constexpr const char* DefaultValueName = "%default";

QSettings::Scope ScopeOf(TRegistryRoot Root)
{
    return Root == TRegistryRoot::CurrentUser ? QSettings::UserScope : QSettings::SystemScope;
}

// One key or value name as a QSettings name: "/" separates QSettings groups
// and "\" is a separator on some platforms, so both are escaped along with
// the escape character itself.
QString Encode(const QString& Name)
{
    QString Result;
    Result.reserve(Name.size());
    for (const QChar C : Name) {
        if (C == u'%')
            Result += QStringLiteral("%25");
        else if (C == u'/')
            Result += QStringLiteral("%2F");
        else if (C == u'\\')
            Result += QStringLiteral("%5C");
        else
            Result += C;
    }
    return Result;
}

QString Decode(const QString& Stored)
{
    QString Result;
    Result.reserve(Stored.size());
    for (qsizetype I = 0; I < Stored.size(); ++I) {
        if (Stored.at(I) == u'%' && I + 2 < Stored.size()) {
            const QStringView Code = QStringView(Stored).mid(I + 1, 2);
            if (Code == u"25" || Code == u"2F" || Code == u"5C") {
                Result += Code == u"25" ? u'%' : Code == u"2F" ? u'/' : u'\\';
                I += 2;
                continue;
            }
        }
        Result += Stored.at(I);
    }
    return Result;
}

void SortByLetters(QStringList& Names)
{
    std::stable_sort(Names.begin(), Names.end(), [](const QString& A, const QString& B) {
        return QString::compare(A, B, Qt::CaseInsensitive) < 0;
    });
}

// The stored name among Candidates that matches Name: the same spelling
// first, then one that differs only in case.
const QString* Match(const QStringList& Candidates, const QString& Name)
{
    for (const QString& Candidate : Candidates)
        if (Candidate == Name)
            return &Candidate;
    for (const QString& Candidate : Candidates)
        if (QString::compare(Candidate, Name, Qt::CaseInsensitive) == 0)
            return &Candidate;
    return nullptr;
}

// The child key of the group Path (empty: the root) that Name names: its
// stored spelling in Found. The key spelt exactly as Name is looked up by
// its marker first: listing a group's children walks every key below the
// group, which in the templates' key is every value of every template. Only
// a name spelt otherwise (or a key without its marker) is matched among
// the listed children, the same spelling first, as Match does.
bool FindChild(QSettings& Store, const QString& Path, const QString& Name, QString& Found)
{
    const QString Exact = Path.isEmpty() ? Encode(Name) : Path + u'/' + Encode(Name);
    if (Store.contains(Exact + u'/' + QLatin1String(KeyMarker))) {
        Found = Name;
        return true;
    }
    Store.beginGroup(Path);
    QStringList Decoded;
    for (const QString& Child : Store.childGroups())
        Decoded << Decode(Child);
    Store.endGroup();
    const QString* Hit = Match(Decoded, Name);
    if (!Hit)
        return false;
    Found = *Hit;
    return true;
}

} // namespace

namespace {

std::unique_ptr<QSettings> MakeStore(TRegistryRoot Root)
{
    auto Store = std::make_unique<QSettings>(QSettings::IniFormat, ScopeOf(Root),
                                             QString::fromLatin1(StorageOrganisation),
                                             QString::fromLatin1(StorageName));
    // The user's keys never show the machine's, nor the reverse.
    Store->setFallbacksEnabled(false);
    return Store;
}

// The shared store of each root's open batch, and how deep the batches nest.
struct TRegistryBatchState
{
    std::unique_ptr<QSettings> Store;
    int Depth = 0;
};

TRegistryBatchState& BatchOf(TRegistryRoot Root)
{
    static TRegistryBatchState States[2];
    return States[Root == TRegistryRoot::CurrentUser ? 0 : 1];
}

} // namespace

TRegistry::TRegistry(TRegistryRoot Root) : FRoot(Root)
{
    TRegistryBatchState& Batch = BatchOf(Root);
    if (Batch.Store) {
        FSettings = Batch.Store.get();
        FBatched = true;
    } else {
        FOwnSettings = MakeStore(Root);
        FSettings = FOwnSettings.get();
    }
}

TRegistryBatch::TRegistryBatch(TRegistryRoot Root) : FRoot(Root)
{
    TRegistryBatchState& Batch = BatchOf(Root);
    if (Batch.Depth++ == 0)
        Batch.Store = MakeStore(Root);
}

TRegistryBatch::~TRegistryBatch()
{
    TRegistryBatchState& Batch = BatchOf(FRoot);
    if (--Batch.Depth == 0) {
        Batch.Store->sync();
        Batch.Store.reset();
    }
}

bool TRegistryBatch::Sync()
{
    QSettings& Store = *BatchOf(FRoot).Store;
    Store.sync();
    return Store.status() == QSettings::NoError;
}

TRegistry::~TRegistry() = default;

void TRegistry::SetStorageFolder(TRegistryRoot Root, const QString& Folder)
{
    QSettings::setPath(QSettings::IniFormat, ScopeOf(Root), Folder);
}

QString TRegistry::StorageFile(TRegistryRoot Root) { return MakeStore(Root)->fileName(); }

bool TRegistry::SetAsideUnreadableStore(TRegistryRoot Root, QString& Copy)
{
    Copy.clear();
    const QString File = StorageFile(Root);
    // A batch's store holds what it read until the batch ends.
    if (BatchOf(Root).Store || !QFileInfo::exists(File))
        return false;
    {
        // Read from a copy of its own: the reader keeps what it parsed of
        // each file it has opened in this process, and would not parse an
        // unchanged file again. Every key is asked for, since the reader
        // parses a file's sections as they are first asked for.
        QFile In(File);
        QTemporaryFile Probe(QDir::temp().filePath(QStringLiteral("karvell-registry-XXXXXX.ini")));
        if (!In.open(QIODevice::ReadOnly) || !Probe.open())
            return false;
        Probe.write(In.readAll());
        Probe.close();
        QSettings Store(Probe.fileName(), QSettings::IniFormat);
        Store.allKeys();
        if (Store.status() != QSettings::FormatError)
            return false;
    }
    QString Aside = File + QStringLiteral(".unreadable");
    for (int Number = 2; QFileInfo::exists(Aside); ++Number)
        Aside = File + QStringLiteral(".unreadable.") + QString::number(Number);
    // Moved, not copied and emptied: no moment without the whole file.
    if (QFile::rename(File, Aside))
        Copy = Aside;
    return true;
}

QStringList TRegistry::AbsoluteNames(const QString& Key) const
{
    QStringList Names = Key.startsWith(u'\\') ? QStringList() : FCurrentNames;
    for (const QString& Part : Key.split(u'\\', Qt::SkipEmptyParts))
        Names << Part;
    return Names;
}

bool TRegistry::Resolve(const QStringList& Names, QString& Group) const
{
    QString Path;
    for (const QString& Name : Names) {
        QString Found;
        if (!FindChild(*FSettings, Path, Name, Found))
            return false;
        Path = Path.isEmpty() ? Encode(Found) : Path + u'/' + Encode(Found);
    }
    Group = Path;
    return true;
}

bool TRegistry::OpenKey(const QString& Key, bool CanCreate)
{
    // A file the reader could not parse is never rewritten: the rewrite
    // would keep only what it read.
    if (CanCreate && FSettings->status() == QSettings::FormatError)
        CanCreate = false;
    const QStringList Names = AbsoluteNames(Key);
    QStringList Stored;
    QString Path;
    QString FirstMade; // the highest key this call makes
    for (const QString& Name : Names) {
        QString Actual;
        const bool Found = FindChild(*FSettings, Path, Name, Actual);
        if (!Found)
            Actual = Name;
        Path = Path.isEmpty() ? Encode(Actual) : Path + u'/' + Encode(Actual);
        Stored << Actual;
        if (!Found) {
            if (!CanCreate)
                return false;
            if (FirstMade.isEmpty())
                FirstMade = Path;
            FSettings->setValue(Path + u'/' + QString::fromLatin1(KeyMarker), QString());
        }
    }
    if (!FirstMade.isEmpty() && !Flush()) {
        // Nothing reached the file: nor may it seem to in this process.
        FSettings->remove(FirstMade);
        return false;
    }
    FCurrentNames = Stored;
    FCurrentGroup = Path;
    FReadOnly = false;
    FOpen = true;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& Key)
{
    if (!OpenKey(Key, false))
        return false;
    FReadOnly = true;
    return true;
}

void TRegistry::CloseKey()
{
    if (!FBatched)
        FSettings->sync();
    FCurrentNames.clear();
    FCurrentGroup.clear();
    FReadOnly = false;
    FOpen = false;
}

QString TRegistry::CurrentPath() const { return FCurrentNames.join(u'\\'); }

bool TRegistry::KeyExists(const QString& Key) const
{
    QString Group;
    return Resolve(AbsoluteNames(Key), Group);
}

bool TRegistry::DeleteKey(const QString& Key)
{
    const QStringList Names = AbsoluteNames(Key);
    QString Group;
    if (Names.isEmpty() || !Resolve(Names, Group))
        return false;
    FSettings->remove(Group);
    // The parent stays, even when the deleted key was all it held.
    QStringList Parent = Names;
    Parent.removeLast();
    QString ParentGroup;
    if (!Parent.isEmpty() && Resolve(Parent, ParentGroup))
        FSettings->setValue(ParentGroup + u'/' + QString::fromLatin1(KeyMarker), QString());
    return Flush();
}

QStringList TRegistry::GetKeyNames() const
{
    QString Group;
    if (!Resolve(FCurrentNames, Group))
        return {};
    FSettings->beginGroup(Group);
    QStringList Names;
    for (const QString& Child : FSettings->childGroups())
        Names << Decode(Child);
    FSettings->endGroup();
    SortByLetters(Names);
    return Names;
}

QStringList TRegistry::GetValueNames() const
{
    QString Group;
    if (!Resolve(FCurrentNames, Group))
        return {};
    FSettings->beginGroup(Group);
    QStringList Names;
    for (const QString& Child : FSettings->childKeys()) {
        if (Child == QLatin1String(KeyMarker))
            continue;
        Names << (Child == QLatin1String(DefaultValueName) ? QString() : Decode(Child));
    }
    FSettings->endGroup();
    SortByLetters(Names);
    return Names;
}

QString TRegistry::StoredValueName(const QString& Name) const
{
    // The open key's stored path is known since it was opened: finding it
    // again would scan every key of the file for each value read.
    QString Group = FCurrentGroup;
    if (!FOpen && !Resolve(FCurrentNames, Group))
        return {};
    if (Name.isEmpty())
        return Group + u'/' + QString::fromLatin1(DefaultValueName);
    // The same spelling is the first match; only another is looked for.
    const QString Exact = Group + u'/' + Encode(Name);
    if (FSettings->contains(Exact))
        return Exact;
    FSettings->beginGroup(Group);
    QStringList Decoded;
    for (const QString& Child : FSettings->childKeys())
        if (Child != QLatin1String(KeyMarker) && Child != QLatin1String(DefaultValueName))
            Decoded << Decode(Child);
    FSettings->endGroup();
    const QString* Found = Match(Decoded, Name);
    return Group + u'/' + Encode(Found ? *Found : Name);
}

bool TRegistry::ValueExists(const QString& Name) const
{
    const QString Stored = StoredValueName(Name);
    return !Stored.isEmpty() && FSettings->contains(Stored);
}

QString TRegistry::ReadString(const QString& Name) const
{
    const QString Stored = StoredValueName(Name);
    if (Stored.isEmpty())
        return {};
    const QVariant Value = FSettings->value(Stored);
    // A hand-written file may hold a comma in a plain value, which the INI
    // reader hands back as a list.
    if (Value.typeId() == QMetaType::QStringList)
        return Value.toStringList().join(u',');
    return Value.toString();
}

int TRegistry::ReadInteger(const QString& Name, int Default) const
{
    if (!ValueExists(Name))
        return Default;
    bool Ok = false;
    const int Value = ReadString(Name).trimmed().toInt(&Ok);
    return Ok ? Value : Default;
}

bool TRegistry::ReadBool(const QString& Name, bool Default) const
{
    return ReadInteger(Name, Default ? 1 : 0) != 0;
}

bool TRegistry::Write(const QString& Name, const QString& Value)
{
    if (!FOpen || FReadOnly || FSettings->status() == QSettings::FormatError)
        return false;
    const QString Stored = StoredValueName(Name);
    if (Stored.isEmpty())
        return false;
    const QVariant Old = FSettings->value(Stored);
    FSettings->setValue(Stored, Value);
    if (Flush())
        return true;
    // The file keeps its old value, and so does what this process reads.
    if (Old.isValid())
        FSettings->setValue(Stored, Old);
    else
        FSettings->remove(Stored);
    return false;
}

bool TRegistry::WriteString(const QString& Name, const QString& Value) { return Write(Name, Value); }

bool TRegistry::WriteInteger(const QString& Name, int Value) { return Write(Name, QString::number(Value)); }

bool TRegistry::WriteBool(const QString& Name, bool Value) { return WriteInteger(Name, Value ? 1 : 0); }

bool TRegistry::DeleteValue(const QString& Name)
{
    if (!FOpen || FReadOnly || !ValueExists(Name))
        return false;
    FSettings->remove(StoredValueName(Name));
    return Flush();
}

bool TRegistry::Flush()
{
    if (!FBatched)
        FSettings->sync();
    return FSettings->status() == QSettings::NoError;
}

} // namespace kr
