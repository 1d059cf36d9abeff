/* Progress controls of long engine jobs: a worker raises the value while
 * another thread polls it or asks the job to stop. */
#ifndef KC_PROGRESS_H
#define KC_PROGRESS_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* A new control counting from 0 to maximum (callers use 100). */
KC_API KcProgressControlRef KcProgressControlObjectCreate(int maximum, int* status);

/* 0..maximum, never decreasing while a job runs. */
KC_API int KcProgressControlGetCurrentValue(KcProgressControlRef progress, int* status);

/* Asks the job to stop; it ends with status PR_NOT_TIFF_FILE (53, "stopped"). */
KC_API void KcProgressControlStopProcess(KcProgressControlRef progress, int* status);

KC_API void KcProgressControlObjectRelease(KcProgressControlRef progress);

KC_EXTERN_C_END

#endif
