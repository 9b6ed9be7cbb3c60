/*
 * Splits text into words and judges them, either with Hunspell directly or through a wrapper that
 * opens a speller on another thread. Accept consults the ignored words first and only then the
 * virtual Known; the wrapper's Known passes the word to Accept of the speller it opened. The
 * Hunspell speller keeps added words twice, in a list for saving and in the checker for judging.
 * In the wrapper, the lock guards the thread and its start and join flags, while an atomic flag
 * lets questions after the join skip the lock.
 */
#include "core/framework/spelling/speller.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>

#include <hunspell.hxx>

#include <string>

namespace {

bool IsApostrophe(QChar C)
{
    return C == u'\'' || C == u'\u2019';
}

} // namespace

QList<TSpeller::TWord> TSpeller::SplitWords(const QString& Text)
{
    QList<TWord> Words;
    const int N = int(Text.size());
    int I = 0;
    while (I < N) {
        if (!Text[I].isLetterOrNumber()) {
            ++I;
            continue;
        }
        const int Start = I;
        bool Digit = false;
        while (I < N) {
            const QChar C = Text[I];
            if (C.isLetter() || C.isMark()) {
                ++I;
            } else if (C.isDigit()) {
                // A digit joins the run instead of ending it, so "12th" is dropped whole and does
                // not leave "th" behind as a word.
                Digit = true;
                ++I;
            } else if (IsApostrophe(C) && I + 1 < N && Text[I + 1].isLetter() && I > Start) {
                ++I;
            } else {
                break;
            }
        }
        if (Digit)
            continue;
        const QString Word = Text.mid(Start, I - Start);
        bool InnerCapital = false;
        // Begins at the second character, so "London" is kept and "VAT" is left out.
        for (int K = 1; K < Word.size(); ++K)
            if (Word[K].isUpper())
                InnerCapital = true;
        if (!InnerCapital)
            Words.append(TWord{Start, Word});
    }
    return Words;
}

bool TSpeller::Accept(const QString& Word, quintptr Context) const
{
    if (Word.isEmpty() || FIgnored.contains(Word))
        return true;
    // Context 0 means no particular place, so the words ignored by place are not consulted for it.
    // Both sets compare exactly, including case.
    if (Context != 0 && FIgnoredIn.contains(QPair<quintptr, QString>(Context, Word)))
        return true;
    return Known(Word);
}

struct THunspellSpeller::Impl
{
    std::unique_ptr<Hunspell> Checker;
    QString UserWordsFile;
    QStringList UserWords;
};

THunspellSpeller::THunspellSpeller() : D(std::make_unique<Impl>()) {}
THunspellSpeller::~THunspellSpeller() = default;

QString THunspellSpeller::SystemDictionaryFolder()
{
    return QStringLiteral("/usr/share/hunspell");
}

std::unique_ptr<THunspellSpeller> THunspellSpeller::Open(const QString& DictionaryFolder,
                                                         const QString& UserWordsFile, const QString& Language)
{
    const QString Aff = QDir(DictionaryFolder).filePath(Language + QStringLiteral(".aff"));
    const QString Dic = QDir(DictionaryFolder).filePath(Language + QStringLiteral(".dic"));
    // Hunspell needs both files of the pair; the caller must be ready for null.
    if (!QFileInfo::exists(Aff) || !QFileInfo::exists(Dic))
        return nullptr;
    std::unique_ptr<THunspellSpeller> Speller(new THunspellSpeller());
    Speller->D->Checker = std::make_unique<Hunspell>(QFile::encodeName(Aff).constData(),
                                                     QFile::encodeName(Dic).constData());
    Speller->D->UserWordsFile = UserWordsFile;
    QFile File(UserWordsFile);
    if (!UserWordsFile.isEmpty() && File.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream In(&File);
        In.setEncoding(QStringConverter::Utf8);
        while (!In.atEnd()) {
            const QString Word = In.readLine().trimmed();
            // Blank lines and repeats are skipped, so the list keeps the order of first appearance
            // and is written back that way.
            if (!Word.isEmpty() && !Speller->D->UserWords.contains(Word)) {
                Speller->D->UserWords.append(Word);
                Speller->D->Checker->add(Word.toStdString());
            }
        }
    }
    return Speller;
}

bool THunspellSpeller::Known(const QString& Word) const
{
    // The dictionary spells the apostrophe straight.
    QString Plain = Word;
    Plain.replace(QChar(u'\u2019'), QChar(u'\''));
    return D->Checker->spell(Plain.toStdString());
}

QStringList THunspellSpeller::Suggestions(const QString& Word) const
{
    QStringList Result;
    for (const std::string& S : D->Checker->suggest(Word.toStdString()))
        Result.append(QString::fromStdString(S));
    return Result;
}

void THunspellSpeller::AddWord(const QString& Word)
{
    if (Word.isEmpty() || D->UserWords.contains(Word))
        return;
    D->UserWords.append(Word);
    D->Checker->add(Word.toStdString());
    // The word is in the checker by now, so it holds for this session even when there is no file
    // or the file cannot be written.
    if (D->UserWordsFile.isEmpty())
        return;
    QDir().mkpath(QFileInfo(D->UserWordsFile).absolutePath());
    QSaveFile File(D->UserWordsFile);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    for (const QString& W : D->UserWords)
        File.write((W + QLatin1Char('\n')).toUtf8());
    // The old list stays in place until this point, so a write that fails midway does not lose it.
    File.commit();
}

TBackgroundSpeller::TBackgroundSpeller(TOpener Open) : FOpen(std::move(Open)) {}

TBackgroundSpeller::~TBackgroundSpeller()
{
    // The opening thread does not take this lock, so joining while holding it cannot deadlock. The
    // join is needed: the thread uses this object, and destroying a joinable std::thread ends the
    // program.
    std::lock_guard<std::mutex> Hold(FLock);
    if (FStarted && !FJoined)
        FOpening.join();
}

void TBackgroundSpeller::Start() { Begin(); }

void TBackgroundSpeller::Begin() const
{
    std::lock_guard<std::mutex> Hold(FLock);
    if (FStarted)
        return;
    // Tested and set under one hold of the lock, so two first questions at once start a single
    // thread.
    FStarted = true;
    // An empty opener counts as nothing opened and leaves the speller null.
    FOpening = std::thread([this] { FOpened = FOpen ? FOpen() : nullptr; });
}

bool TBackgroundSpeller::Started() const
{
    std::lock_guard<std::mutex> Hold(FLock);
    return FStarted;
}

TSpeller* TBackgroundSpeller::Opened() const
{
    // Every word a grid paints comes here: once open, no lock.
    if (FReady.load(std::memory_order_acquire))
        return FOpened.get();
    // Begin takes the same lock, which is not recursive, so it must be called before the lock is
    // held here.
    Begin();
    // Whoever asks first joins the thread, any other waits on the lock
    // until it has; the join orders the thread's write of the speller
    // before every read.
    std::lock_guard<std::mutex> Hold(FLock);
    if (!FJoined) {
        FOpening.join();
        FJoined = true;
        // Set last: the release pairs with the acquire above, so a thread that sees true also sees
        // the opened speller.
        FReady.store(true, std::memory_order_release);
    }
    return FOpened.get();
}

bool TBackgroundSpeller::Known(const QString& Word) const
{
    const TSpeller* Speller = Opened();
    // Asking Accept rather than Known lets words ignored in the opened speller count as well.
    return !Speller || Speller->Accept(Word);
}

QStringList TBackgroundSpeller::Suggestions(const QString& Word) const
{
    const TSpeller* Speller = Opened();
    return Speller ? Speller->Suggestions(Word) : QStringList();
}

void TBackgroundSpeller::AddWord(const QString& Word)
{
    // With no speller opened, the word is not kept anywhere.
    if (TSpeller* Speller = Opened())
        Speller->AddWord(Word);
}
