// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The text "复制各轮" makes of runs, and reading it back from a pasted text:
// tab-separated rows a spreadsheet takes (轮次, 骰子数目, 骰子, 抛掷次数, the six
// faces' counts, 骰子设置), under a pupil's name line where there is one; in a
// paste, copies among other lines (a class chat's), each read and checked
// whole. Only the format: what is kept of the runs read is RunRecord's.

#include "core/runrecord.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace RunText {

// The rows of a copy of runs, under its name line when name is not empty;
// each run under its own number, or, with ownNumbers, under the number its
// pupil's copy gave it.
QString CopyText(const QString &name, const std::vector<const Module1::KeptRun *> &runs, bool ownNumbers);

// A name as a copy carries it: one line, trimmed, at most
// RunRecord::MaxNameChars, in Unicode's composed form, without format
// characters.
QString CleanName(QStringView name);

// One copy found in a pasted text.
struct Copy {
    QString name;          // the name on it; empty where it had none
    int headerLine = 0;    // the line of its header, from 1
    std::vector<Module1::KeptRun> runs;
    QString fault;         // why it is refused, whole; empty: it can be added
};

// What a pasted text holds: its copies in the order pasted, the lines
// outside any copy that could not be read (a name with no copy under it),
// how many lines were no part of a copy, and the fault where it holds no copy
// at all and nothing else was refused. At most RunRecord::MaxRuns runs are
// read; the lines are read as views into the text, nothing of it copied.
struct Pasted {
    std::vector<Copy> copies;
    QStringList refused;
    int passedOver = 0;
    QString fault;
};
Pasted ReadCopies(QStringView text);

} // namespace RunText
