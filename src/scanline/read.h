// Scanline reads: picks the one path that writes a line.
#pragma once

#include "scanline/analysis.h"
#include "scanline/fixed_row.h"
#include "scanline/general.h"
#include "scanline/generic.h"
#include "scanline/horizontal.h"
#include "scanline/line.h"
#include "scanline/outside.h"
#include "scanline/sloped.h"
#include "scanline/static.h"
#include "scanline/unit_step.h"

namespace sint16_rgba::SINT16_BUILD {

// Unnormalized coordinates, with clamp to edge or clamp to border.
template <Sampler S, class Layout>
void readBilinearLine(Line<Layout> line) {
  if constexpr (kHasBorder<S>) {
    if (missesImage(line)) return Outside<S>::fillLine(line);
  } else {
    line.origin = min(line.origin, splat(0x1p30F));
  }

  const Int4 qualified = qualifiedAxes<S>(line);
  // The tests of a line take the host's half texel; its taps, like those of every read, a 0.5 of
  // their own.
  const Taps origin = tapsAround(line.origin - 0.5F);
  const bool level = line.step[1] == 0;
  if (qualified[0] == 0 || qualified[1] == 0) {
    const bool rowsInside = origin.lower[1] >= 0 && origin.upper[1] <= line.image.extents.limit[1];
    if (qualified[1] != 0 && level && rowsInside) return readFixedRow<S>(line, origin);
    return readGeneral<S>(line);
  }

  const SteppedAxis x(line, origin, 0);
  if (!level) return readSloped<S>(line, x, SteppedAxis(line, origin, 1));
  if (x.step != 0) return readHorizontal<S>(line, x);
  readStatic<S>(line, {0, line.groups()});
}

template <Sampler S, class Layout>
int readScanline(const Line<Layout>& line) {
  constexpr bool kClamps = kHasBorder<S> || S.address == AddressMode::ClampToEdge;
  if constexpr (S.filter == Filter::Nearest && kHasBorder<S>) {
    isUnitStep(line) ? readUnitStep<S>(line) : readGeneric<S>(line);
  } else if constexpr (S.filter == Filter::Linear && kClamps &&
                       S.coordinates == Coordinates::Unnormalized) {
    readBilinearLine<S>(line);
  } else {
    readGeneric<S>(line);
  }
  return 0;
}

}  // namespace sint16_rgba::SINT16_BUILD
