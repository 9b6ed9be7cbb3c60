// Keys and values in the style of a system registry, kept in INI files:
// the current user's keys under the user's configuration folder, the
// machine-wide keys (switches an administrator sets for every user) in the
// system configuration folder. Key paths are written with "\" between their
// names ("Software\Karvell\Export Templates"); key and value names compare
// without regard to case and keep the spelling they were created with.
//
// Each object has one open key at a time, as the callers expect: open it,
// read or write its values, list its subkeys, close it.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QSettings;

namespace kr {

enum class TRegistryRoot {
    CurrentUser,  // the user's own keys
    LocalMachine, // machine-wide keys
};

class TRegistry
{
public:
    explicit TRegistry(TRegistryRoot Root = TRegistryRoot::CurrentUser);
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Where a root's file lives ("Registry.ini" in that folder); for tests
    // and for a machine whose system configuration folder is elsewhere.
    // Takes effect for objects created afterwards.
    static void SetStorageFolder(TRegistryRoot Root, const QString& Folder);

    TRegistryRoot Root() const { return FRoot; }

    // --- A store that cannot be read
    // The file a root's keys are kept in.
    static QString StorageFile(TRegistryRoot Root);
    // When the settings reader cannot parse the root's file, the file is
    // set aside whole under a free name beside it ("Registry.ini.unreadable",
    // then "...unreadable.2" and on), so the root starts again empty and
    // writes no longer drop what the reader could not parse. False when the
    // file reads (or there is none). Copy is where the file went, empty when
    // it could not be moved (it is then left as it is, and writes to it
    // fail). Not while a batch of the root is open.
    static bool SetAsideUnreadableStore(TRegistryRoot Root, QString& Copy);

    // Keys. A path starting with "\" is taken from the root, any other
    // from the open key. OpenKey makes the missing keys of the path when
    // CanCreate is set; without it, or with OpenKeyReadOnly, a missing key
    // gives false and the open key stays as it was. Writes through a key
    // opened read-only fail.
    bool OpenKey(const QString& Key, bool CanCreate);
    bool OpenKeyReadOnly(const QString& Key);
    void CloseKey();
    // The open key's path from the root (empty for the root itself).
    QString CurrentPath() const;
    bool KeyExists(const QString& Key) const;
    // Deletes the key with its values and subkeys.
    bool DeleteKey(const QString& Key);
    // The open key's subkeys and values, names in the order of their
    // letters without regard to case.
    QStringList GetKeyNames() const;
    QStringList GetValueNames() const;
    bool HasSubKeys() const { return !GetKeyNames().isEmpty(); }

    // Values of the open key. A missing value, or one that does not hold a
    // whole number, reads as the default. An empty name is the key's
    // default value.
    bool ValueExists(const QString& Name) const;
    QString ReadString(const QString& Name) const;
    int ReadInteger(const QString& Name, int Default = 0) const;
    // Any non-zero number reads as true.
    bool ReadBool(const QString& Name, bool Default = false) const;
    // Writes go to the file at once; false when it cannot be written or the
    // key is open read-only.
    bool WriteString(const QString& Name, const QString& Value);
    bool WriteInteger(const QString& Name, int Value);
    bool WriteBool(const QString& Name, bool Value);
    bool DeleteValue(const QString& Name);

private:
    // The stored group path of an existing key (matching names without
    // regard to case), or nothing.
    bool Resolve(const QStringList& Names, QString& Group) const;
    QStringList AbsoluteNames(const QString& Key) const;
    QString StoredValueName(const QString& Name) const;
    bool Write(const QString& Name, const QString& Value);
    bool Flush();

    TRegistryRoot FRoot;
    std::unique_ptr<QSettings> FOwnSettings;
    QSettings* FSettings; // its own, or the open batch's
    bool FBatched = false;
    QStringList FCurrentNames; // the open key's names as stored
    QString FCurrentGroup;     // and its group path in the store
    bool FReadOnly = false;
    bool FOpen = false;
};

// Many writes in a row: while one exists, every TRegistry of its root
// writes into one shared store that reaches the file once, when the
// outermost batch ends, instead of rewriting the whole file for each value.
// What is written is visible to every reader of this process at once. A
// TRegistry made inside a batch must not outlive it.
class TRegistryBatch
{
public:
    explicit TRegistryBatch(TRegistryRoot Root = TRegistryRoot::CurrentUser);
    ~TRegistryBatch();
    TRegistryBatch(const TRegistryBatch&) = delete;
    TRegistryBatch& operator=(const TRegistryBatch&) = delete;

    // Writes what the root's batch holds to the file now, so that the
    // writes of one operation can be reported as a whole: false when the
    // file cannot be written.
    bool Sync();

private:
    TRegistryRoot FRoot;
};

} // namespace kr
