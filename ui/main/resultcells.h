// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The cells of the main window's results table: for each face 1 to 7 a count
// cell (Label4) and a percentage cell (Label5), and the summary line (Label3)
// below them. They hold text only and are written from the shared run state;
// each carries a name a screen reader reads with its value ("点数3 频数：7").

#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QWidget;

struct ResultCells {
    static constexpr int Faces = 7;   // faces 1 to 6 and the face value 7

    std::array<QLabel *, Faces> Label4{};   // count cells
    std::array<QLabel *, Faces> Label5{};   // percentage cells
    QLabel *Label3 = nullptr;               // the summary line

    // Builds the cells on window, from the bottom of the stack up: the
    // summary, the count cells, the percentage cells (each row from face 7
    // down to face 1, so the first is on top).
    static ResultCells Build(QWidget *window);

    // Every cell and the summary empty.
    void Clear();

    // Die n's counts and percentages (n is 1-based) from the shared tallies;
    // the face-7 column and the summary stay as they are.
    void ShowDie(std::int32_t n);

    // The end of a run: the summary line and the constant zeros of the
    // face-7 column. A screen reader hears the end from the summary's name.
    void ShowRunEnd();

    // Makes picture, the table's picture under the cells, a table to a
    // screen reader: rows 出现的频数 and 出现的频率, columns 点数1 to 点数7,
    // whose cells are these labels (which the window then no longer lists
    // by themselves).
    static void AnnounceAsTable(QWidget *picture);

    void SetCount(int k, const QString &text);
    void SetPercent(int k, const QString &text);
};
