// Resource ids of the collation table and the word readings (RCDATA, UTF-8 text without BOM).
// Used by collation.rc and C++. Send in this order, each as its own runner call with an empty
// undo name: dd's twelve chunks (chunk k is IDR_DD_FIRST + k - 1), then the word readings'
// chunks from IDR_RD_FIRST on, as many as the build made (rd.rc; the first id without a resource
// ends them, IDR_RD_LIMIT at most). Chunk 1 of dd starts with "var dd=[];" and gets
// KX_DD_DIRECTIVE put in front when sent; every other chunk and the check already start with it.
// IDR_DD_CHECK returns "1" when the engine holds the whole table and the readings of this very
// build, anything else when they must be sent.
#pragma once

#define IDR_DD_FIRST 11301
#define IDR_DD_COUNT 12
#define IDR_DD_CHECK 11313
#define IDR_RD_FIRST 11321
#define IDR_RD_LIMIT 60
#define KX_DD_DIRECTIVE "#targetengine \"kestrixindex\"\n"
