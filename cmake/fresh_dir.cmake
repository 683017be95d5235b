# Empties the folder DIR, creating it when missing: a fresh save folder for play scripts.
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
