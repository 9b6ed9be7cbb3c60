/*
 * Takes file names apart and rebuilds them, expands and shortens paths, and copies folders of
 * files. The functions for titles and extensions share two helpers that cut at the last "/" and
 * then at the last "." after it; they work on the text alone and do not touch the disk.
 * FilesToCopy foretells what CopyFolder would do: both walk the same entries and apply the same
 * tests in the same order, so a change to one belongs in the other. CopyFolder carries on past a
 * file it could not copy and leaves it out of its count.
 */
#include "core/framework/filehelpers.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// Splits a path after its last "/": the folder (with its "/") and the name.
void FileHelpersSplit(const QString& Path, QString& Folder, QString& Name)
{
    // Without a "/" the index is -1, so the folder is empty and the name is the whole path. In
    // "out/bill.pdf" it is 3, giving "out/" and "bill.pdf"; folder plus name is the path again.
    const qsizetype Slash = Path.lastIndexOf(QLatin1Char('/'));
    Folder = Path.left(Slash + 1);
    Name = Path.mid(Slash + 1);
}

// The name before its last "." and the extension from that ".".
void FileHelpersSplitExtension(const QString& Name, QString& Title, QString& Extension)
{
    // The point stays with the extension, so Title + Extension gives back the name. "a.tar.gz"
    // splits into "a.tar" and ".gz", while ".profile" is all extension with an empty title.
    const qsizetype Point = Name.lastIndexOf(QLatin1Char('.'));
    Title = Point < 0 ? Name : Name.left(Point);
    Extension = Point < 0 ? QString() : Name.mid(Point);
}

// Looks at the owner's write bit alone, whoever runs the program. Callers ask first whether the
// file exists, as a missing one has no bits to read.
bool FileHelpersIsReadOnly(const QString& Path)
{
    return !(QFile::permissions(Path) & QFileDevice::WriteOwner);
}

// The files and subfolders of a folder as the copy routines see them: no
// symbolic links (a linked folder could lead the walk in circles).
QFileInfoList FileHelpersEntries(const QString& Folder)
{
    return QDir(Folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                          | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                      QDir::Name);
}

// Also true for what is neither file nor folder, such as a pipe or socket, which must not be
// opened and read like a file. The copy routines handle folders before asking, so this decides
// about files only.
bool FileHelpersIsHidden(const QFileInfo& Info)
{
    return Info.fileName().startsWith(QLatin1Char('.')) || !(Info.isFile() || Info.isDir());
}

// A file whose copy in Target is at least as new is left with OnlyNewer.
bool FileHelpersUpToDate(const QFileInfo& Source, const QString& TargetFile)
{
    // Equal times count as up to date. FileHelpersCopyFile gives a copy its source's time, so a
    // second run with OnlyNewer skips what the first one copied.
    const QFileInfo Target(TargetFile);
    return Target.exists() && Source.lastModified() <= Target.lastModified();
}

// Copies one file beside its destination first and then moves it into
// place, so a failed copy never leaves a damaged or missing file. The copy
// keeps the original's modification time, as a copy should.
bool FileHelpersCopyFile(const QFileInfo& Source, const QString& Destination)
{
    QFile In(Source.filePath());
    if (!In.open(QIODevice::ReadOnly))
        return false;
    // Made in the destination's own folder because a rename cannot cross file systems. Until the
    // rename succeeds, each early return leaves it to Out's destructor to delete the partial copy.
    QTemporaryFile Out(QFileInfo(Destination).absolutePath() + QStringLiteral("/.krcopy-XXXXXX"));
    if (!Out.open())
        return false;
    char Buffer[65536];
    for (;;) {
        const qint64 Read = In.read(Buffer, sizeof Buffer);
        if (Read < 0)
            return false;
        if (Read == 0)
            break;
        if (Out.write(Buffer, Read) != Read)
            return false;
    }
    // Buffered bytes must be out before the time is set below, since a later write would stamp the
    // file with the present time again.
    if (!Out.flush())
        return false;
    Out.setPermissions(Source.permissions());
    Out.setFileTime(Source.lastModified(), QFileDevice::FileModificationTime);
    Out.close();
    const QByteArray From = QFile::encodeName(Out.fileName());
    const QByteArray To = QFile::encodeName(Destination);
    // rename puts the copy in place of an existing file in one step, whereas QFile::rename refuses
    // when the target exists.
    if (std::rename(From.constData(), To.constData()) != 0)
        return false;
    // The temporary name is gone after the rename, so Out must no longer try to delete it.
    Out.setAutoRemove(false);
    return true;
}

} // namespace

QString ExtractFileTitle(const QString& Path)
{
    QString Folder, Name, Title, Extension;
    FileHelpersSplit(Path, Folder, Name);
    FileHelpersSplitExtension(Name, Title, Extension);
    return Title;
}

QString FileNameWithoutExt(const QString& Path)
{
    return ExtractFileTitle(Path);
}

// Only a "." after the last "/" counts: "v1.2/readme" comes back unchanged, and "v1.2/a.txt"
// becomes "v1.2/a".
QString RemoveLastExtension(const QString& Name)
{
    QString Folder, File, Title, Extension;
    FileHelpersSplit(Name, Folder, File);
    FileHelpersSplitExtension(File, Title, Extension);
    return Folder + Title;
}

QString AddSuffixToFileName(const QString& Path, const QString& Suffix)
{
    QString Folder, Name, Title, Extension;
    FileHelpersSplit(Path, Folder, Name);
    FileHelpersSplitExtension(Name, Title, Extension);
    return Folder + Title + Suffix + Extension;
}

// Only the title is filtered; folder and extension pass through as they are. "out/My Bill (2).pdf"
// becomes "out/My_Bill_2.pdf", and points inside the title go too, so "v1.2.pdf" becomes
// "v12.pdf". A title with nothing to keep leaves just the extension.
QString MakeValidFileName(const QString& Path)
{
    QString Folder, Name, Title, Extension;
    FileHelpersSplit(Path, Folder, Name);
    FileHelpersSplitExtension(Name, Title, Extension);
    QString Valid;
    for (const QChar C : Title) {
        const char16_t U = C.unicode();
        if (U == ' ')
            Valid += QLatin1Char('_');
        else if (U == '-' || U == '_' || (U >= '0' && U <= '9') || (U >= 'A' && U <= 'Z')
                 || (U >= 'a' && U <= 'z'))
            Valid += C;
    }
    return Folder + Valid + Extension;
}

QString RemoveInvalidFileNameChars(const QString& Text)
{
    QString Result;
    for (const QChar C : Text)
        if (!QStringLiteral("\"*/:<>?\\|").contains(C))
            Result += C;
    // Trimmed after the removal, which can bring spaces to the ends: "* Notes ?" is first " Notes
    // " and then "Notes". Text made only of dropped characters ends up empty.
    while (Result.startsWith(QLatin1Char(' ')))
        Result.remove(0, 1);
    while (Result.endsWith(QLatin1Char(' ')))
        Result.chop(1);
    return Result;
}

bool IsSafeName(const QString& Name)
{
    // Two points in a row are refused wherever they stand, so "a..b" fails as well. The trimming
    // serves the blank test only; spaces around a name do not refuse it.
    if (Name.trimmed().isEmpty() || Name.contains(QLatin1String("..")))
        return false;
    for (const QChar C : Name)
        if (C == QLatin1Char('/') || C == QLatin1Char('\\') || C.category() == QChar::Other_Control)
            return false;
    return true;
}

bool IsXMLFileName(const QString& Name)
{
    return Name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
}

// Goes through the text once, so a "$" inside an inserted value is not expanded again. With DIR
// set to "/srv", "$DIR/a" gives "/srv/a" and "${DIR}a" gives "/srva"; the braces mark where the
// name ends.
QString ExpandEnvironmentPath(const QString& Text)
{
    constexpr qsizetype Room = 32768;
    auto IsNameStart = [](QChar C) {
        const char16_t U = C.unicode();
        return U == '_' || (U >= 'A' && U <= 'Z') || (U >= 'a' && U <= 'z');
    };
    auto IsNameChar = [&](QChar C) {
        return IsNameStart(C) || (C.unicode() >= '0' && C.unicode() <= '9');
    };

    QString Result;
    qsizetype I = 0;
    while (I < Text.size()) {
        const QChar C = Text.at(I);
        if (C != QLatin1Char('$') || I + 1 >= Text.size()) {
            Result += C;
            ++I;
            continue;
        }
        qsizetype NameStart = I + 1;
        qsizetype NameEnd = NameStart;
        qsizetype After = NameStart;
        if (Text.at(NameStart) == QLatin1Char('{')) {
            ++NameStart;
            NameEnd = NameStart;
            while (NameEnd < Text.size() && IsNameChar(Text.at(NameEnd)))
                ++NameEnd;
            // The end of the text is tested before the character at NameEnd is read. For "${",
            // "${}", "${1}" or an unclosed "${DIR" only the "$" is copied, and the scan goes on
            // with the brace as plain text.
            if (NameEnd == NameStart || NameEnd >= Text.size()
                || Text.at(NameEnd) != QLatin1Char('}') || !IsNameStart(Text.at(NameStart))) {
                Result += C;
                ++I;
                continue;
            }
            After = NameEnd + 1;
        } else {
            if (!IsNameStart(Text.at(NameStart))) {
                Result += C;
                ++I;
                continue;
            }
            while (NameEnd < Text.size() && IsNameChar(Text.at(NameEnd)))
                ++NameEnd;
            After = NameEnd;
        }
        // Latin-1 loses nothing here, as the scan lets only ASCII letters, digits and "_" into a
        // name.
        const QByteArray Name = Text.mid(NameStart, NameEnd - NameStart).toLatin1();
        // A variable that is set but empty is replaced by nothing; only an unset one stays as
        // written, braces included.
        if (qEnvironmentVariableIsSet(Name.constData()))
            Result += qEnvironmentVariable(Name.constData());
        else
            Result += Text.mid(I, After - I);
        // The original text comes back whole, not the part expanded so far, so a caller does not
        // get a path cut in the middle.
        if (Result.size() > Room)
            return Text;
        I = After;
    }
    return Result;
}

QString ShortenPath(const QString& Path, int Maximum)
{
    if (Maximum <= 0 || Maximum >= Path.size())
        return Path;
    const QStringList Names = Path.split(QLatin1Char('/'));
    QString Kept;
    // Adds names from the end while they fit. For "/home/user/docs/bill.pdf" (24 characters) and
    // Maximum 20 the limit is 15: "/bill.pdf" takes 9, "/docs/bill.pdf" 14, and "/user" would make
    // 19, so the result is "/../docs/bill.pdf". The first name is not counted, so a long one can
    // take the result past Maximum.
    for (qsizetype I = Names.size() - 1; I >= 1; --I) {
        const QString Next = QLatin1Char('/') + Names.at(I) + Kept;
        if (Next.size() > Maximum - 5)
            break;
        Kept = Next;
    }
    return Names.first() + QStringLiteral("/..") + Kept;
}

int FilesToCopy(const QString& Source, const QString& Target, bool Recurse, bool OnlyNewer,
                QString& List)
{
    List.clear();
    if (!QFileInfo(Source).isDir())
        return 0;
    // Answers 1 without looking into Source, and List stays empty.
    if (!QFileInfo(Target).isDir())
        return 1;
    int Code = 0;
    for (const QFileInfo& Entry : FileHelpersEntries(Source)) {
        const QString TargetPath = Target + QLatin1Char('/') + Entry.fileName();
        if (Entry.isDir()) {
            if (Recurse) {
                // The call clears the list it is given, so handing it List itself would lose the
                // names gathered so far.
                QString SubList;
                Code = qMax(Code, FilesToCopy(Entry.filePath(), TargetPath, true, OnlyNewer, SubList));
                List += SubList;
            }
            continue;
        }
        if (FileHelpersIsHidden(Entry))
            continue;
        if (OnlyNewer && FileHelpersUpToDate(Entry, TargetPath))
            continue;
        List += Entry.fileName() + QStringLiteral("\r\n");
        Code = qMax(Code, 1);
        // 2 is the highest code, and the qMax calls keep it when later files would give only 1.
        if (QFileInfo::exists(TargetPath) && FileHelpersIsReadOnly(TargetPath))
            Code = 2;
    }
    return Code;
}

int CopyFolder(const QString& Source, const QString& Target, bool Recurse, bool OnlyNewer,
               bool ClearReadOnly)
{
    if (!QFileInfo(Source).isDir())
        return 0;
    // mkpath also makes missing parent folders. As the recursion passes through here too, an empty
    // subfolder of Source still appears in Target.
    if (!QFileInfo(Target).isDir() && !QDir().mkpath(Target))
        return 0;
    int Count = 0;
    for (const QFileInfo& Entry : FileHelpersEntries(Source)) {
        const QString TargetPath = Target + QLatin1Char('/') + Entry.fileName();
        if (Entry.isDir()) {
            if (Recurse)
                Count += CopyFolder(Entry.filePath(), TargetPath, true, OnlyNewer, ClearReadOnly);
            continue;
        }
        if (FileHelpersIsHidden(Entry))
            continue;
        // Comes before the read-only step, so a copy that is already up to date keeps its
        // permissions.
        if (OnlyNewer && FileHelpersUpToDate(Entry, TargetPath))
            continue;
        // This test is what spares a read-only copy: the rename that ends a copy needs write
        // permission on the folder, not on the file it replaces.
        if (QFileInfo::exists(TargetPath) && FileHelpersIsReadOnly(TargetPath)) {
            // A read-only copy is overwritten only when asked to clear it.
            if (!ClearReadOnly)
                continue;
            QFile::setPermissions(TargetPath, QFile::permissions(TargetPath) | QFileDevice::WriteOwner);
        }
        if (FileHelpersCopyFile(Entry, TargetPath))
            ++Count;
    }
    return Count;
}

bool IsUserAdmin()
{
    return ::geteuid() == 0;
}

QByteArray ReadAtMost(QIODevice& Device, qint64 Limit)
{
    QByteArray Bytes;
    if (Limit <= 0)
        return Bytes;
    // A sequential device such as a pipe has no size to go by. Elsewhere the rest of the device is
    // reserved, capped at Limit: size 10 at position 4 reserves 6. The clamp needs a Limit of at
    // least 0, which the test above ensures.
    if (!Device.isSequential())
        Bytes.reserve(qsizetype(std::clamp<qint64>(Device.size() - Device.pos(), 0, Limit)));
    char Chunk[64 * 1024];
    while (Bytes.size() < Limit) {
        // Asks for no more than is still missing, so the device is not read past Limit: for 100000
        // bytes it asks for 65536 and then, if those all came, for 34464.
        const qint64 Got = Device.read(Chunk, std::min<qint64>(qint64(sizeof Chunk), Limit - Bytes.size()));
        // The end of the data and a read error both stop here and return what was read so far; a
        // caller that must tell them apart has to ask the device.
        if (Got <= 0)
            break;
        Bytes.append(Chunk, qsizetype(Got));
    }
    return Bytes;
}
