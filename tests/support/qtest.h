// SPDX-FileCopyrightText: 2026 The Vorlat developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt Test as the tests use it, with one change: QCOMPARE of two texts (or two
// lists of texts) that differ prints them as they read, "骰子1", where Qt
// Test's own QCOMPARE prints every character outside ASCII as a \uXXXX
// escape. Control characters are still written as escapes, and a very long
// text is cut, so that a failure stays on a screen. Every other comparison
// is Qt Test's own.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTest>

#include <type_traits>

namespace TestText {

// A text quoted for a failure message, in UTF-8, allocated as Qt Test frees
// its messages.
const char *Quoted(QStringView text);
const char *Quoted(const QStringList &texts);

template <typename A, typename E>
bool Compare(const A &actual, const E &expected, const char *actualExpr, const char *expectedExpr,
             const char *file, int line)
{
    constexpr bool texts = (std::is_same_v<A, QString> || std::is_same_v<A, QStringView>)
                        && (std::is_same_v<E, QString> || std::is_same_v<E, QStringView>);
    constexpr bool lists = std::is_same_v<A, QStringList> && std::is_same_v<E, QStringList>;
    if constexpr (texts || lists) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return QTest::compare_helper(
            actual == expected, "Compared values are not the same", &actual, &expected,
            [](const void *value) { return Quoted(*static_cast<const A *>(value)); },
            [](const void *value) { return Quoted(*static_cast<const E *>(value)); }, actualExpr, expectedExpr, file,
            line);
#else
        return QTest::compare_helper(actual == expected, "Compared values are not the same",
                                     [&actual] { return Quoted(actual); },
                                     [&expected] { return Quoted(expected); },
                                     actualExpr, expectedExpr, file, line);
#endif
    } else {
        return QTest::qCompare(actual, expected, actualExpr, expectedExpr, file, line);
    }
}

} // namespace TestText

#undef QCOMPARE
#define QCOMPARE(actual, expected)                                                                \
    do {                                                                                          \
        if (!TestText::Compare(actual, expected, #actual, #expected, __FILE__, __LINE__))         \
            return;                                                                               \
    } while (false)
