#include "orphans_script.h"

#include "script_text.h"

namespace kx::quellin {

std::u16string noOrphansScript(const OrphanOptions& o, std::u16string_view body) {
    const int target = o.target >= 0 && o.target <= 2 ? o.target : 0;
    const int style = target == 2 && o.styleEntry >= 0 ? o.styleEntry + 1 : 0;
    return fillFormat(u"var t1=%d;\nvar t2=%d;\nvar t3=%d;\n", {target, style, o.restore ? 1 : 0}) + std::u16string(body);
}

}  // namespace kx::quellin
