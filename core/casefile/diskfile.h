// What is known about a case file on disk: its full name, and the
// application name, state and version and the description recorded in its
// header. The case file fills it when it reads or writes a header; it is
// not saved itself.
#pragma once

#include "core/framework/krobj.h"

#include <QtCore/QString>

#include <cstdint>

class TDiskFileProperties : public TkrObj
{
public:
    // Construction: both numbers 0, empty texts, no version-2 file.
    explicit TDiskFileProperties(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields; the setters store without any notification.
    const QString& FileNameFull() const { return FFileNameFull; }
    void SetFileNameFull(const QString& Value) { FFileNameFull = Value; }
    const QString& AppNAme() const { return FAppNAme; }
    void SetAppNAme(const QString& Value) { FAppNAme = Value; }
    const QString& AppState() const { return FAppState; }
    void SetAppState(const QString& Value) { FAppState = Value; }
    int32_t AppVersion() const { return FAppVersion; }
    void SetAppVersion(int32_t Value) { FAppVersion = Value; }
    int32_t Version() const { return FVersion; }
    void SetVersion(int32_t Value) { FVersion = Value; }
    const QString& Desc() const { return FDesc; }
    void SetDesc(const QString& Value) { FDesc = Value; }
    bool IsKR2File() const { return FIsKR2File; }
    void SetIsKR2File(bool Value) { FIsKR2File = Value; }

    // Both numbers -1, the header texts empty; the name and the version-2
    // flag stay.
    void Clear();
    // Copies the header fields (not the name or the version-2 flag).
    void Assign(const TGridItem* Source) override;

    // The name in parts ("/cases/Smith.c03": "Smith.c03", "Smith", ".c03",
    // "/cases").
    QString FileName() const;
    // Empty when the name has no ".".
    QString FileNameBody() const;
    QString FileNameExt() const;
    QString FilePath() const;
    // A version-2 file or a backup is saved as an ordinary case file of the
    // running edition beside it; any other file under its own name.
    QString SaveFileNameFull() const;

    // Kinds of file
    // "autosave" and the edition's case-file extension, ignoring case.
    bool IsAutoSaveFile() const;
    // The edition's backup extension and a whole number (".c3", ".q12").
    bool IsBackupFile() const;
    // The file lies inside the system's temporary folder.
    bool IsTempFile() const;
    // Saved by the budgeting edition.
    bool IsBudgetModeFile() const;

    // The application version as dotted text: 601145562 gives
    // "6.1.14.5562"; a version-2 file's 40102 gives "4.1.2".
    QString AppVersionStr() const;

private:
    QString FFileNameFull;
    QString FAppNAme;
    QString FAppState;
    int32_t FAppVersion = 0;
    int32_t FVersion = 0;
    QString FDesc;
    bool FIsKR2File = false;
};
