# bash completion for kvr, the command line of Kelvora.
# Self-contained (compgen only), so it works without the bash-completion helpers.

_kvr()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    [ "$COMP_CWORD" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="download dump stats export-csv export-text logbook meter clock chart render print summary history"

    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "$commands --history --help --version" -- "$cur"))
        return
    fi

    # kvr --history FILE COMMAND: the history file, then a command that uses it.
    # "at" is where the command stands.
    local at=1
    case ${COMP_WORDS[1]} in
        --history)
            if [ "$COMP_CWORD" -eq 2 ]; then
                mapfile -t COMPREPLY < <(compgen -f -- "$cur")
                compopt -o filenames 2>/dev/null
                return
            fi
            at=3 ;;
        --history=*) at=2 ;;
    esac
    if [ "$at" -gt 1 ] && [ "$COMP_CWORD" -eq "$at" ]; then
        COMPREPLY=($(compgen -W "history download summary" -- "$cur"))
        return
    fi

    local command=${COMP_WORDS[at]} options=
    case $prev in
        --device)
            mapfile -t COMPREPLY < <(compgen -f -- "${cur:-/dev/tty}")
            return ;;
        --port)
            COMPREPLY=($(compgen -W '1 2 3 4' -- "$cur"))
            return ;;
        --kind)
            COMPREPLY=($(compgen -W 'main target dow timerange xy stacked' -- "$cur"))
            return ;;
        --by)
            COMPREPLY=($(compgen -W 'ranges events' -- "$cur"))
            return ;;
        --size | --from | --to | --meter)
            return ;;
        -o | --output | --capture | --trace)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
    esac

    case $command in
        download) options="--port --device -o --output --capture --trace --history" ;;
        dump) options="" ;;
        stats) options="--json" ;;
        export-csv) options="--oldest-first --plain -o --output" ;;
        export-text | logbook) options="-o --output" ;;
        chart) options="--kind --by -o --output" ;;
        render) options="-o --output --size" ;;
        print) options="-o --output --selected-none --logbook" ;;
        summary) options="-o --output --from --to --history --meter" ;;
        history)
            if [ "$COMP_CWORD" -eq $((at + 1)) ]; then
                COMPREPLY=($(compgen -W "import list export check backup --help" -- "$cur"))
                return
            fi
            case ${COMP_WORDS[at + 1]} in
                import | backup) options="" ;;
                export)
                    COMPREPLY=($(compgen -W "--meter --from --to -o --output --help" -- "$cur"))
                    return ;;
                *)
                    COMPREPLY=($(compgen -W "--help" -- "$cur"))
                    return ;;
            esac ;;
        meter | clock)
            options="--port --device"
            if [ "$COMP_CWORD" -eq $((at + 1)) ]; then
                local actions="show set clear"
                [ "$command" = clock ] && actions="show sync set"
                COMPREPLY=($(compgen -W "$actions --help" -- "$cur"))
                return
            fi
            if [ "$command" = meter ] && [ "$COMP_CWORD" -eq $((at + 2)) ]; then
                case ${COMP_WORDS[at + 1]} in
                    show) options="$options all code beeper time-format date-format units punctuation language" ;;
                    set) options="$options code beeper time-format date-format units punctuation language" ;;
                    clear) options="$options --yes" ;;
                esac
            fi
            COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
            return ;;
        *) return ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
    else
        # Documents, graphs and pictures: any file, folders to go into.
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        compopt -o filenames 2>/dev/null
    fi
}
complete -F _kvr kvr
