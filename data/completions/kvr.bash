# bash completion for kvr, the command line of Kelvora.
# Self-contained (compgen only), so it works without the bash-completion helpers.

_kvr()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    [ "$COMP_CWORD" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="download dump stats export-csv export-text logbook meter clock chart render print summary"

    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${COMP_WORDS[1]} options=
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
        --size | --from | --to)
            return ;;
        -o | --output | --capture | --trace)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
    esac

    case $command in
        download) options="--port --device -o --output --capture --trace" ;;
        dump) options="" ;;
        stats) options="--json" ;;
        export-csv) options="--oldest-first --plain -o --output" ;;
        export-text | logbook) options="-o --output" ;;
        chart) options="--kind --by -o --output" ;;
        render) options="-o --output --size" ;;
        print) options="-o --output --selected-none --logbook" ;;
        summary) options="-o --output --from --to" ;;
        meter | clock)
            options="--port --device"
            if [ "$COMP_CWORD" -eq 2 ]; then
                local actions="show set clear"
                [ "$command" = clock ] && actions="show sync set"
                COMPREPLY=($(compgen -W "$actions --help" -- "$cur"))
                return
            fi
            if [ "$command" = meter ] && [ "$COMP_CWORD" -eq 3 ]; then
                case ${COMP_WORDS[2]} in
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
