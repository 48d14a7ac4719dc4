/* libqorda: the C interface of the solver library that zolma's cover layer calls.
   Every call returns 0 on success, else one of the QORDA_ERR_* codes. */
#ifndef QORDA_QORDA_H
#define QORDA_QORDA_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(QORDA_BUILDING)
#define QORDA_API __attribute__((visibility("default")))
#else
#define QORDA_API
#endif

typedef struct KXenvRec* KXenv;     /* an environment: parameters shared by its models */
typedef struct KXmodelRec* KXmodel; /* one model: data, parameters, solution */

/* Error codes the callers rely on. */
enum {
  QORDA_OK = 0,
  QORDA_ERR_NO_MEMORY = 2001,
  QORDA_ERR_BAD_HANDLE = 2002,
  QORDA_ERR_BAD_ARGUMENT = 2003,
  QORDA_ERR_ITERATION_LIMIT = 2016,
  QORDA_ERR_TIME_LIMIT = 2017,
  QORDA_ERR_NOT_CONVEX = 2018,
  QORDA_ERR_NUMERIC = 2019,
  QORDA_ERR_INTERRUPTED = 2023
};

/* Version and build texts, each NUL-terminated and at most 800 bytes. */
QORDA_API int KXgetVersionInfo(char* version, char* build);

/* Creates an environment; *errorCode gets 0 or the reason it failed. */
QORDA_API KXenv KXcreateEnvProdCode(int* errorCode, int productCode);
/* Deletes the environment held in *env and clears *env. */
QORDA_API int KXdeleteEnv(KXenv* env);

QORDA_API KXmodel KXcreateModel(KXenv env, int* errorCode);
QORDA_API int KXdeleteModel(KXmodel* model);

/* Writes the text of a library error code into text (at least 1000 bytes). */
QORDA_API int KXgetErrorMessage(KXenv env, int code, char* text);

/* Sets the base date of the library's date arithmetic. */
QORDA_API int KXdateSetBaseDate(int year, int month, int day);

#ifdef __cplusplus
}
#endif
#endif
