#pragma once
// The text module in one include: numbers, dates, spans, formats, JSON, CSV
// and the culture-free helpers the kit's texts use. DateTimeTextDetail.hpp
// and JsonDetail.hpp are internal.

// RoundHalfEven, TruncateTo: number rules C++ leaves open
#include "engine/Text/Arithmetic.hpp"
// culture-free character helpers
#include "engine/Core/Ascii.hpp"
// ToHex, ToBase64: bytes as text
#include "engine/Text/ByteCodecs.hpp"
// Clock, IClock, FakeClock: the one wall clock
#include "engine/Text/Clock.hpp"
// CompositeFormat: format strings that come from data
#include "engine/Text/CompositeFormat.hpp"
// CsvRowReader: the tables' CSV tokenizer
#include "engine/Text/CsvRowReader.hpp"
// DateTime: a calendar date and time
#include "engine/Text/DateTime.hpp"
// DateTimeOffset: an instant with its UTC offset
#include "engine/Text/DateTimeOffset.hpp"
// fmt formatters for dates and spans
#include "engine/Text/FmtFormatters.hpp"
// Json: records and values to and from JSON
#include "engine/Text/Json.hpp"
// JsonWriter: a compact JSON text writer
#include "engine/Text/JsonWriter.hpp"
// LocalTimeZone: the device's UTC offset
#include "engine/Text/LocalTimeZone.hpp"
// FormatNumber: culture-free number texts
#include "engine/Text/NumberFormat.hpp"
// TryParseDouble, TryParseBool: culture-free number reading
#include "engine/Text/NumberParse.hpp"
// TimeSpan: a signed duration
#include "engine/Text/TimeSpan.hpp"
// IsAbsoluteUri: the absolute-URI test
#include "engine/Text/Uri.hpp"
// CompareOrdinalUtf16: texts ordered as UTF-16
#include "engine/Text/Utf16.hpp"
