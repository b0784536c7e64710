// Resource ids of the collation table (RCDATA, UTF-8 text without BOM). Used by collation.rc and C++.
// Chunk k (1..12) is IDR_DD_FIRST + k - 1; send them in that order, each as its own runner call
// with an empty undo name. Chunk 1 starts with "var dd=[];" and gets KX_DD_DIRECTIVE put in
// front when sent; chunks 2..12 and the check already start with it.
// IDR_DD_CHECK returns "1" when the engine holds the whole table, anything else when it must be sent.
#pragma once

#define IDR_DD_FIRST 11301
#define IDR_DD_COUNT 12
#define IDR_DD_CHECK 11313
#define KX_DD_DIRECTIVE "#targetengine \"kestrixindex\"\n"
