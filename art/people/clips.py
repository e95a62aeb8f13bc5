"""The file of clips that every person plays."""
from kit import export_all

import moving
import visiting
import working
from skeleton import human_rig


def clips():
    rig = human_rig("clips")
    for add in (moving.gaits, moving.getting_up, moving.cage_crossings,
                visiting.watching, visiting.giving_and_eating, visiting.teasing, visiting.aftermath, visiting.pain,
                working.mary, working.mechanic, working.owner, working.police):
        add(rig)
    return rig


if __name__ == "__main__":
    export_all(clips)
