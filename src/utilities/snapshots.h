// Items 24 and 25 of the utility screen: the calculator display saved as VEXA_x.TIF (a
// bilevel TIFF) or VEXA_x.EPS (Encapsulated PostScript) in the current directory.
#pragma once

namespace vexa {

void save_tiff();
void save_eps();

}  // namespace vexa
