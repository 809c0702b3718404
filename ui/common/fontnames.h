// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Chinese font names the windows and pictures ask for, and what stands in
// for them where a system does not have them under those names: first the
// Windows and macOS faces of the same design (SimSun is 宋体 itself, NSimSun
// its fixed-width twin with the same metrics), then Debian's Noto CJK, then
// other free CJK families, last the Windows faces of another design that a
// Windows without SimSun or SimHei still has (Microsoft YaHei, DengXian).
// Header only: the build's picture tool uses it too.

#include <QString>
#include <QStringList>

namespace FontNames {

inline const QString SongTi = QStringLiteral("宋体");
inline const QString HeiTi = QStringLiteral("黑体");

inline const QStringList SongTiSubstitutes{
    QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
    QStringLiteral("Songti SC"), QStringLiteral("STSong"),
    QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Source Han Serif SC"),
    QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC"),
    QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Microsoft YaHei"),
    QStringLiteral("DengXian"),
};

inline const QStringList HeiTiSubstitutes{
    QStringLiteral("SimHei"), QStringLiteral("Heiti SC"),
    QStringLiteral("STHeiti"), QStringLiteral("PingFang SC"),
    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
    QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Microsoft YaHei"),
    QStringLiteral("DengXian"),
};

} // namespace FontNames
