#pragma once
// Outputs that appear together or not at all. A run that writes many files (a class's PDFs and
// its JSON, a whole school's folders) writes each one first under a hidden staging folder
// beside its target, and moves them into place only when every one was written: a failure or
// a stop on the way leaves the targets as they were. An output is never one of the inputs.
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QTemporaryDir;

class OutputSet
{
public:
    // `inputs`: the files the run reads. None of them may be replaced by an output.
    explicit OutputSet(QStringList inputs = {});
    ~OutputSet(); // drops whatever was staged and not moved into place
    OutputSet(const OutputSet &) = delete;
    OutputSet &operator=(const OutputSet &) = delete;

    void addInput(const QString &path);

    // Where to write `target` now: a path in a staging folder on the same disk. nullopt (with a
    // Turkish `error`) when the target is one of the inputs (the same file by identity, not by
    // spelling), is a folder, lies below a file, or no staging folder can be made beside it.
    std::optional<QString> stage(const QString &target, QString *error);

    // Moves every staged file to its target, replacing what was there and making the folders
    // it needs. A failure part-way puts every replaced file back and removes the new files and
    // folders. false: `error` says why; then nothing changed.
    bool commit(QString *error);

    // The targets in the order they were staged.
    QStringList targets() const;

    // Whether two paths name one file (the same inode once links and spelling are resolved).
    // False when either does not exist.
    static bool sameFile(const QString &a, const QString &b);

private:
    struct Staging {
        QString root;                        // the existing folder it sits in
        std::unique_ptr<QTemporaryDir> dir;  // ".pusula-XXXXXX" in root
    };
    struct Entry {
        QString target, staged;
    };
    Staging *stagingFor(const QString &existingFolder, QString *error);

    QStringList m_inputs;
    std::vector<Staging> m_stagings;
    std::vector<Entry> m_entries;
};
