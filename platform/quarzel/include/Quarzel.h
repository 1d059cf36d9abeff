/* The colour engine's C interface: one header per module. */
#ifndef QUARZEL_H
#define QUARZEL_H

#include "KcBlackGeneration.h"
#include "KcChart.h"
#include "KcColor.h"
#include "KcColorSpaceDefinition.h"
#include "KcCxf3.h"
#include "KcCxf3Marshal.h"
#include "KcDisplay.h"
#include "KcDisplayMatching.h"
#include "KcDisplayParams.h"
#include "KcDisplayProfileObject.h"
#include "KcGamut.h"
#include "KcIlluminant.h"
#include "KcImage.h"
#include "KcInputProfile.h"
#include "KcMap.h"
#include "KcMaths.h"
#include "KcPreview.h"
#include "KcPrinterBuild.h"
#include "KcPrinterFinder.h"
#include "KcPrinterParams.h"
#include "KcProgress.h"
#include "KcStatus.h"
#include "KcTestChart.h"
#include "KcTypes.h"
#include "KcUniString.h"

#endif
